#pragma once

#include "net/Placement.h"
#include "net/ProfileState.h"

namespace net {

// Where a good login reply leaves the player's start values: the world's unit command
// controller stands behind it and stores each record as it is. Main thread only.
class IPlayerStartState {
public:
    virtual ~IPlayerStartState() = default;

    virtual void SetProfileState(const ProfileState& state) = 0;
    // The position at which the world sets up the player's avatar.
    virtual void SetStartPlacement(const Placement& placement) = 0;
    virtual void SetExtraPlacement(const Placement& placement) = 0;
};

} // namespace net
