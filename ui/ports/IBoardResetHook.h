#pragma once

namespace ui {

// Resets the battle board's view state; run when a match screen opens with the battle options'
// flag set, and by the board itself when it is hidden. The battle board implements it.
class IBoardResetHook {
public:
    virtual ~IBoardResetHook() = default;

    virtual void ResetBoard() = 0;
};

} // namespace ui
