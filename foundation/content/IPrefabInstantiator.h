#pragma once

namespace engine {
class GameObject;
class Transform;
}

namespace foundation {

// Makes a copy of a prefab whose components receive their collaborators before they wake.
class IPrefabInstantiator {
public:
    // The new root, or null (logged) when the copy could not be made or injected.
    virtual engine::GameObject* InstantiatePrefab(const engine::GameObject& prefab,
        engine::Transform* parent = nullptr) = 0;

protected:
    ~IPrefabInstantiator() = default;
};

} // namespace foundation
