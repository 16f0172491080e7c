#pragma once

#include "foundation/content/IPrefabInstantiator.h"

#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {
class Component;
}

namespace world {

// Small scene operations shared by the world's objects.
class WorldUtility {
public:
    WorldUtility() = delete;

    // The key of a map position (foundation::PositionKey): equal exactly when x and z are.
    static std::int64_t PositionKey(float x, float z);
    // Destroys the component's game object at the end of the frame.
    static void DestroyGameObject(engine::Component& component);
    // The T on the root of a new injected copy of the prefab; null when no copy was made, or
    // when the copy carries no T (the copy is destroyed then).
    template<typename T>
    static T* InstantiateFor(foundation::IPrefabInstantiator& instantiator, const engine::GameObject& prefab)
    {
        engine::GameObject* instance = instantiator.InstantiatePrefab(prefab);
        if (!instance)
            return nullptr;
        T* component = instance->GetComponent<T>();
        if (!component)
            engine::Object::Destroy(*instance);
        return component;
    }
};

} // namespace world
