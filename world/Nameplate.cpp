/*
 * Init binds the plate to its owner and fixes the height; LateUpdate then places and turns it each
 * frame from both transforms.
 */
#include "world/Nameplate.h"

#include "world/CharacterView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace world {

void Nameplate::Init(CharacterView& owner, engine::Transform* facing, std::string_view name)
{
    m_owner = &owner;
    m_facing = facing;
    if (text)
        text->SetText(std::string(name));
    // Read once, so later height changes are not followed. A capsule 1.8 high gives 2.0; without
    // one the configured offset stays.
    if (const auto* capsule = owner.GetComponent<engine::CapsuleCollider>())
        heightOffset = capsule->height() + HeadClearance;
}

void Nameplate::LateUpdate()
{
    if (!m_owner || !m_facing)
        return;
    transform().SetPosition(m_owner->transform().position() + engine::Vector3(0.0f, heightOffset, 0.0f));
    const engine::Vector3 forward = m_facing->position() - transform().position();
    // A zero vector has no direction, so the last rotation is kept.
    if (forward.sqrMagnitude() > 0.0f)
        transform().SetForward(forward);
}

} // namespace world
