#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace ui {

// The world's unit command controller as the interface shell uses it. The world implements it.
class IUnitCommandController {
public:
    virtual ~IUnitCommandController() = default;

    // The avatar's world position, or zero when it is gone.
    virtual engine::Vector3 AvatarPosition() const = 0;
    // The avatar's rotation, or the identity when it is gone.
    virtual engine::Quaternion AvatarRotation() const = 0;
    // Stops the avatar and hides the target marker unless command mode or the hold is on.
    virtual void StopAvatar() = 0;
    // Stores the flag and raises the controller's command-mode event with it.
    virtual void SetCommandMode(bool on) = 0;
    // The action the controller is set to (compared with TextConstants::WorldActionA and B).
    virtual std::string CurrentActionText() const = 0;
    // Seconds a command button stays disabled after use.
    virtual float CommandCooldown() const = 0;
};

} // namespace ui
