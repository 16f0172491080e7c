#pragma once

#include <cstdint>

namespace ui {

// What a character view is doing; the world's avatar takes these commands.
enum class CharacterCommand : std::int32_t {
    Idle = 0,
    // Walk to the target until within the stop distance.
    Walk = 1,
    // Walk until in range, then face the target and fire the arrival trigger.
    Act = 2,
    // Walk until in range, then switch on the first or second held state.
    HoldFirst = 3,
    HoldSecond = 4,
};

} // namespace ui
