#pragma once

#include "ui/ports/IBattleOptions.h"

namespace board {

// The battle board's options as the match screen reads them. Set up by the scene; never changed
// while it runs.
struct BattleOptions final : ui::IBattleOptions {
    // Entering the match screen resets the board's view state (selection, camera framing).
    bool ResetBoardOnMatch = false;

    BattleOptions() = default;
    explicit BattleOptions(bool resetBoardOnMatch)
        : ResetBoardOnMatch(resetBoardOnMatch)
    {
    }

    bool FirstFlag() const override { return ResetBoardOnMatch; }
};

} // namespace board
