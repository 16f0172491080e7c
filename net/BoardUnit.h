#pragma once

#include <string>

namespace net {

// A unit of the battle as the gate sees it: only its id. The board's unit record extends it, so
// the unit that the board selects comes back to it unchanged in BattleRequestGate::UnitSelected.
struct BoardUnit {
    virtual ~BoardUnit() = default;

    std::string Id;
};

} // namespace net
