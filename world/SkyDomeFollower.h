#pragma once

#include "engine/core/Behaviour.h"

namespace world {

class UnitCommandController;

// Keeps a sky dome around the avatar and turns it slowly about its own vertical axis.
class SkyDomeFollower final : public engine::Behaviour {
public:
    // Degrees per second.
    float speed = 0.5f;

    void Construct(UnitCommandController& units) { m_units = &units; }

    void FixedUpdate() override;

private:
    UnitCommandController* m_units = nullptr;
};

} // namespace world
