#include "world/ToggleObject.h"

#include "world/AnimationEventRelay.h"
#include "world/TextConstantsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/PrimitiveFactory.h"

#include <string>

namespace world {

ToggleObject::ToggleObject(const ToggleObject& other)
    : engine::Behaviour(other)
    , m_id(other.m_id)
{
}

ToggleObject::~ToggleObject() { Unsubscribe(); }

void ToggleObject::Unsubscribe()
{
    if (m_relay && m_relayToken)
        m_relay->Triggered.Remove(*m_relayToken);
    m_relayToken.reset();
    m_relay = nullptr;
}

void ToggleObject::Init(int id, engine::Vector3 position, float angle)
{
    m_id = id;
    transform().SetPosition(position);
    const engine::Vector3 euler = transform().localEulerAngles();
    transform().SetLocalEulerAngles({ euler.x, angle, euler.z });
    Unsubscribe();
    if (auto* relay = GetComponent<AnimationEventRelay>()) {
        m_relay = relay;
        m_relayToken = relay->Triggered.Add([this] { Toggle(); });
    }
}

void ToggleObject::Toggle()
{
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
