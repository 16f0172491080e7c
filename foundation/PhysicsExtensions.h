#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace foundation {

class PhysicsExtensions {
public:
    PhysicsExtensions() = delete;

    // Height above the point from which RaycastForComponent looks down.
    static constexpr float ProbeHeight = 100.0f;

    // The first component T on an object that a ray straight down from ProbeHeight above the
    // point meets (any distance, the default ray-cast layers), in the order the engine reports
    // the hits; null when no hit carries one.
    template<typename T>
    static T* RaycastForComponent(engine::Vector3 point)
    {
        const auto hits = engine::Physics::RaycastAll(point + engine::Vector3(0.0f, ProbeHeight, 0.0f),
            engine::Vector3::down());
        for (const auto& hit : hits) {
            if (!hit.collider)
                continue;
            if (T* component = hit.collider->gameObject().template GetComponent<T>())
                return component;
        }
        return nullptr;
    }
};

} // namespace foundation
