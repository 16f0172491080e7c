#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <concepts>

namespace foundation {

// Finds its partner component on the parent object when it wakes, and keeps it.
template<typename Partner>
    requires std::derived_from<Partner, engine::Component>
class ParentLink : public engine::Behaviour {
public:
    void Awake() override
    {
        engine::Transform* parent = transform().parent();
        m_partner = parent ? parent->gameObject().GetComponent<Partner>() : nullptr;
    }

    // Empty when the parent had none, or it was destroyed since.
    const engine::Ref<Partner>& partner() const { return m_partner; }

private:
    engine::Ref<Partner> m_partner;
};

} // namespace foundation
