#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace world {

// Keeps a model on a bone: after every frame's updates the model takes the bone's world position
// and rotation at unit scale. The unit type, side and hand are its owner's record of what it
// carries.
class BoneFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    int unitType = 0;
    int ownSide = 0;
    bool secondHand = false;

    void Init(engine::Transform* bone, int type, int side, bool second);
    // Nothing once the bone is gone.
    void SnapToTarget();
    void LateUpdate() override { SnapToTarget(); }
};

} // namespace world
