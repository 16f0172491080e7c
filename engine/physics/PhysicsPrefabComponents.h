#pragma once

namespace engine {

// Registers the colliders with PrefabComponentRegistry, so that prefab descriptions may name
// them: {"type": "BoxCollider", "center": [x, y, z], "size": [x, y, z], "isTrigger": false} and
// {"type": "CapsuleCollider", "center": [x, y, z], "radius": r, "height": h} (every field
// optional).
class PhysicsPrefabComponents {
public:
    PhysicsPrefabComponents() = delete;

    static void Register();
};

} // namespace engine
