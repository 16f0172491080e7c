#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::Component() = default;

// A copy belongs to no object until the instantiation attaches it; it has not been awoken.
Component::Component(const Component& other)
    : Object(other)
{
}

Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }

bool Component::CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

void Component::DestroyNow()
{
    if (!m_gameObject) {
        MarkDead();
        return;
    }
    if (static_cast<const Component*>(&m_gameObject->transform()) == this) {
        Debug::LogError("a transform cannot be destroyed on its own; destroy its game object (" + m_gameObject->name() + ")");
        return;
    }
    m_gameObject->RemoveComponent(*this);
}

} // namespace engine
