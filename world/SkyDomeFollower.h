#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace world {

class UnitCommandController;

// Keeps a sky dome around the avatar and turns it slowly about its own z axis (the dome's up).
class SkyDomeFollower final : public engine::Behaviour {
public:
    // Radians per second.
    float speed = 0.005f;

    void Construct(UnitCommandController& units) { m_units = &units; }

    void FixedUpdate() override;

    // One fixed step of a sky object: at the avatar's position, turned about its z axis by
    // speed radians a second.
    static void FollowAndTurn(engine::Transform& sky, const UnitCommandController* units, float speed);

private:
    UnitCommandController* m_units = nullptr;
};

} // namespace world
