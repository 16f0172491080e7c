#pragma once

#include "ui/ports/IPanelView.h"

namespace ui {

// The server-driven panel as the panel screens switch it; on show it asks the server for its
// content (a menu time request).
class IServerPanel : public IPanelView { };

} // namespace ui
