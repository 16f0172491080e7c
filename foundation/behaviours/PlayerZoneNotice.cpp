/*
 * Shows or hides the notice on trigger events, once IsPlayer has matched the collider's character
 * to the profile.
 */
#include "foundation/behaviours/PlayerZoneNotice.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace foundation {

void PlayerZoneNotice::OnTriggerEnter(engine::Collider& other)
{
    if (Notice && IsPlayer(other))
        Notice->ShowPersistent(ZoneText);
}

void PlayerZoneNotice::OnTriggerExit(engine::Collider& other)
{
    if (Notice && IsPlayer(other))
        Notice->Hide();
}

bool PlayerZoneNotice::IsPlayer(const engine::Collider& collider) const
{
    // m_profile is a raw pointer into the object that m_profileObject refers to, so the reference
    // must be tested before the pointer is used.
    if (!m_profileObject || !m_profile)
        return false;
    const auto* character = collider.gameObject().GetComponentInParent<ICharacterIdentity>(true);
    if (!character || character->IdentityText().empty())
        return false;
    return character->IdentityText() == m_profile->IdentityText();
}

} // namespace foundation
