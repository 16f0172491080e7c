#pragma once

#include "foundation/GuardedEvent.h"
#include "net/TextConstantsGate.h"

#include "engine/math/Vector2Int.h"

#include <functional>
#include <string>

namespace net {

// The two events of the interface shell's button grid menu that the battle request gate listens
// to; the menu derives from this. Each carries the menu's pending command: an action that sends
// the clicked command with the cell (or the unit id) that it is later invoked with.
class CommandMenuEvents {
public:
    using CellCommand = std::function<void(engine::Vector2Int)>;
    using TextCommand = std::function<void(const std::string&)>;

    virtual ~CommandMenuEvents() = default;

    // Raised when the clicked command needs a board cell.
    foundation::GuardedEvent<const CellCommand&> CellCommandRequested { TextConstants::MenuCellCommandName };
    // Raised when the clicked command needs a text value (a unit id).
    foundation::GuardedEvent<const TextCommand&> TextCommandRequested { TextConstants::MenuTextCommandName };
};

} // namespace net
