#pragma once

#include "ui/ports/IPanelView.h"

namespace ui {

// The duel screen as the panel screens switch it; on show it wires and refreshes itself. The
// battle screen subsystem implements it.
class IMatchScreen : public IPanelView { };

} // namespace ui
