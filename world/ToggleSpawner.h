#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <map>

namespace engine {
class GameObject;
}

namespace world {

// Puts the clickable toggle objects of the first area into the scene, one per id, under its own
// object: switching the spawner off hides them all.
class ToggleSpawner final : public engine::Behaviour {
public:
    // The object of the id, made on the first call, placed at the position and turned by the angle
    // (degrees about the vertical axis).
    engine::GameObject& Spawn(int id, engine::Vector3 position, float angle);
    // The toggle of the id, or an empty handle.
    engine::Ref<engine::GameObject> Find(int id) const;
    void SetSpawningEnabled(bool enabled);

private:
    std::map<int, engine::Ref<engine::GameObject>> m_spawned;
};

} // namespace world
