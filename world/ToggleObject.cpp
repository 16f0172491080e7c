/*
 * Keeps an on/off state that flips on each relay event or direct call to Toggle, and passes it on
 * through Toggled. Init must run before the relay has any effect, because it makes the
 * subscription.
 */
#include "world/ToggleObject.h"

#include "world/AnimationEventRelay.h"
#include "world/TextConstantsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/PrimitiveFactory.h"

#include <string>

namespace world {

void ToggleObject::Init(int id, engine::Vector3 position, float angle)
{
    m_id = id;
    transform().SetPosition(position);
    // Only the y angle is replaced, so a tilt set on the prefab about x or z survives.
    const engine::Vector3 euler = transform().localEulerAngles();
    transform().SetLocalEulerAngles({ euler.x, angle, euler.z });
    // Dropping the old subscription keeps a repeated Init from toggling twice for one event, which
    // would cancel itself out.
    m_subscriptions.Clear();
    if (auto* relay = GetComponent<AnimationEventRelay>())
        m_subscriptions += relay->Triggered.Add([this] { Toggle(); });
}

void ToggleObject::Toggle()
{
    // Flipped before the event is raised, so a listener that calls State() sees the new value.
    m_state = !m_state;
    Toggled.Raise(*this, m_state);
}

ToggleObject& ToggleObject::CreatePrefab()
{
    engine::GameObject& root = engine::GameObject::CreatePrefab(std::string(TextConstants::ToggleObjectName));
    engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Cube, &root.transform());
    root.AddComponent<AnimationEventRelay>();
    return root.AddComponent<ToggleObject>();
}

} // namespace world
