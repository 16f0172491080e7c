#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace board {

// Keeps a model on a bone: after every frame's updates the model takes the bone's world position
// and rotation at unit scale. The two numbers and the flag belong to its owner.
class BoneFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    int first = 0;
    int second = 0;
    bool flag = false;

    void Init(engine::Transform* bone, int a, int b, bool value);
    // Nothing once the bone is gone.
    void SnapToTarget();
    void LateUpdate() override { SnapToTarget(); }
};

} // namespace board
