#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace net {
class ServerConnection;
}

namespace world {

class ToggleObject;

// The toggle objects' settings: their prefab and how near the avatar they show.
struct ToggleObjectSettings {
    // Null: a plain clickable cube (ToggleObject::CreatePrefab).
    engine::Ref<ToggleObject> prefab;
    float visibilityRange = 80.0f;
};

// Makes the world's clickable toggle objects, keeps their list, shows only those near the avatar
// and reports every switch to the server: switched on, the id; switched off, the id and where the
// object stands. Main thread only.
class ToggleObjectManager final : public engine::Behaviour {
public:
    ToggleObjectSettings settings;

    ToggleObjectManager() = default;

    void Construct(net::ServerConnection& connection) { m_connection = &connection; }

    ToggleObject& Spawn(int id, engine::Vector3 position, float angle);
    // Each object shows exactly when it is within the range of the point (the range included).
    void UpdateVisibility(engine::Vector3 point);
    void SetAllActive(bool active);
    void OnToggled(ToggleObject& object, bool on);

    // The spawned object of the id, or null.
    ToggleObject* Find(int id) const;
    std::size_t Count() const { return m_spawned->size(); }

private:
    engine::Transient<net::ServerConnection*> m_connection;
    engine::Transient<std::vector<engine::Ref<ToggleObject>>> m_spawned;
    engine::Subscriptions m_subscriptions;
};

} // namespace world
