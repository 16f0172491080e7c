#pragma once

#include "ui/ports/IPanelView.h"

namespace ui {

// The battle board as the panel screens switch it: showing shows the board; hiding hides it,
// clears the board's state and runs the board reset hook. The three-dimensional board and the
// two-dimensional board view implement it.
class IBoardView : public IPanelView { };

} // namespace ui
