#pragma once

#include "engine/core/Event.h"
#include "ui/ports/IPanelView.h"

namespace ui {

// The inventory and equipment screen as the panel screens and the match screen see it. Showing it
// asks the server for the stored category; the items subsystem implements it.
class IInventoryScreen : public IPanelView {
public:
    // Raised after each applied inventory reply, also while the screen is hidden, with whether
    // any equipped item is marked.
    engine::Event<bool> MarkedItemsChanged;

    // Asks the server for the inventory again: the stored category while the screen is shown,
    // every item while it is hidden. Nothing without a connection.
    virtual void RequestRefresh() = 0;
};

} // namespace ui
