#pragma once

#include <array>
#include <cstddef>

namespace net {

// The moves the player chose for one round: four groups of five flags, group 1 first. Groups 1
// and 2 are attacks on the selected unit; groups 3 and 4 need no target.
struct TurnChoice {
    static constexpr std::size_t GroupCount = 4;
    static constexpr std::size_t MovesPerGroup = 5;

    std::array<std::array<bool, MovesPerGroup>, GroupCount> Groups {};

    // Any flag of group 1 or group 2; groups 3 and 4 are not looked at.
    bool AnyInFirstTwoGroups() const
    {
        for (std::size_t group = 0; group < 2; ++group) {
            for (bool flag : Groups[group]) {
                if (flag)
                    return true;
            }
        }
        return false;
    }
};

} // namespace net
