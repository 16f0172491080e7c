#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace board {
class BoardController;
}

namespace world {
class CharacterView;
}

namespace app {

// The three-dimensional board as a player would have seen it in a run without a screen, one line
// each: a unit coming onto its cell, walking to a new one and reaching it, being defeated and gone
// once its defeat has played; the unit selected by a click, the selection marker shown on a cell,
// and the board stopping. Polled once per frame by the run report. Main thread only.
class BoardRunReport {
public:
    explicit BoardRunReport(std::function<void(std::string_view)> line)
        : m_line(std::move(line))
    {
    }

    // Null forgets the board of a replaced scene.
    void Poll(board::BoardController* board);

private:
    struct Unit {
        engine::Ref<world::CharacterView> view;
        engine::Vector2Int cell;
        // Walking to its cell and not there yet.
        bool walking = false;
        // Off the board, its defeat still playing.
        bool defeated = false;
    };

    void PollUnits(board::BoardController& board);
    void PollSelection(board::BoardController& board);

    std::function<void(std::string_view)> m_line;
    engine::Ref<board::BoardController> m_board;
    bool m_running = false;
    std::map<std::string, Unit> m_units;
    std::string m_selectedUnit;
    std::string m_markerCell;
};

} // namespace app
