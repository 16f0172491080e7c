/*
 * Spawns toggle objects under its own transform, keeps a list of them and reports their switches
 * to the server. Spawn subscribes to each object, so a toggle arrives in OnToggled, which picks
 * the request by the new state. The visibility methods and Find walk the same list and pass over
 * references whose object is gone.
 */
#include "world/ToggleObjectManager.h"

#include "world/ToggleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/requests/EffectPositionRequest.h"
#include "net/requests/EffectPositionRequestB.h"

#include <cmath>

namespace world {


ToggleObject& ToggleObjectManager::Spawn(int id, engine::Vector3 position, float angle)
{
    // Without a configured prefab, the first spawn builds one in code and stores it for later
    // spawns.
    if (!settings.prefab)
        settings.prefab = ToggleObject::CreatePrefab();
    ToggleObject& object = engine::GameObject::Instantiate(*settings.prefab, &transform());
    object.Init(id, position, angle);
    m_subscriptions += object.Toggled.Add([this](ToggleObject& toggled, bool on) { OnToggled(toggled, on); });
    m_spawned->emplace_back(object);
    return object;
}

void ToggleObjectManager::UpdateVisibility(engine::Vector3 point)
{
    for (const auto& object : *m_spawned) {
        if (object) {
            const float distance = engine::Vector3::Distance(object->transform().position(), point);
            // The limit is inclusive: with a range of 30, an object at exactly 30 stays active.
            // Hidden objects remain in the list, so they come back once the point is near again.
            object->gameObject().SetActive(settings.visibilityRange >= distance);
        }
    }
}

// Ignores distance; the next UpdateVisibility decides anew for each object.
void ToggleObjectManager::SetAllActive(bool active)
{
    for (const auto& object : *m_spawned) {
        if (object)
            object->gameObject().SetActive(active);
    }
}

void ToggleObjectManager::OnToggled(ToggleObject& object, bool on)
{
    // Without a connection the object still switches locally and nothing is sent.
    if (!m_connection)
        return;
    // Switching on sends the id alone; switching off sends the id and the position.
    if (on) {
        net::EffectPositionRequest request;
        request.EffectId = object.Id();
        m_connection->Send(net::JsonHelper::Serialize(request));
        return;
    }
    // The position goes as whole numbers, truncated as an integer conversion does.
    const engine::Vector3 position = object.transform().position();
    net::EffectPositionRequestB request;
    request.EffectId = object.Id();
    // Truncation goes toward zero: (3.9, 0, -2.7) is sent as (3, 0, -2), where rounding down would
    // give -3 for z.
    request.Position = std::array<float, 3> { std::trunc(position.x), std::trunc(position.y), std::trunc(position.z) };
    m_connection->Send(net::JsonHelper::Serialize(request));
}

ToggleObject* ToggleObjectManager::Find(int id) const
{
    for (const auto& object : *m_spawned) {
        // If two objects share an id, the one spawned first is found.
        if (object && object->Id() == id)
            return object.get();
    }
    return nullptr;
}

} // namespace world
