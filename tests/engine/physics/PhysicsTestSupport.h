#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "tests/engine/math/MathTestSupport.h"

#include <string>

namespace engine::test {

struct Pose {
    Vector3 position = Vector3::zero();
    Vector3 euler = Vector3::zero();
    Vector3 scale = Vector3::one();
};

// A new object at the pose carrying one collider (or other component) of type T.
template<typename T>
T& AddPlaced(std::string name, const Pose& pose = {}, Transform* parent = nullptr)
{
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.transform().SetLocalPosition(pose.position);
    object.transform().SetLocalEulerAngles(pose.euler);
    object.transform().SetLocalScale(pose.scale);
    return object.AddComponent<T>();
}

} // namespace engine::test
