#pragma once

#include "ui/ports/IPanelView.h"

namespace ui {

// The inventory and equipment screen as the panel screens switch it; on show it finds its slot
// cells and refreshes them with the stored page and category. The items subsystem implements it.
class IInventoryScreen : public IPanelView { };

} // namespace ui
