#pragma once

#include "foundation/ICharacterIdentity.h"
#include "foundation/behaviours/TimedNotice.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <string>

namespace foundation {

// A trigger zone that shows its text while the player's own character is inside it. Other
// characters, and characters without an identity, are ignored.
class PlayerZoneNotice : public engine::Behaviour {
public:
    engine::Ref<TimedNotice> Notice;
    std::string ZoneText;

    // The object that holds the player's own identity.
    template<typename T>
        requires std::derived_from<T, engine::Object> && std::derived_from<T, ICharacterIdentity>
    void SetProfile(T& profile)
    {
        m_profileObject = engine::Ref<engine::Object>(&profile);
        m_profile = &profile;
    }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // True when the collider belongs to a character (on its object or a parent) whose identity
    // is not empty and equals the player's.
    bool IsPlayer(const engine::Collider& collider) const;

private:
    engine::Ref<engine::Object> m_profileObject;
    const ICharacterIdentity* m_profile = nullptr;
};

} // namespace foundation
