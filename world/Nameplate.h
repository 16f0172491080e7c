#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class TextMesh;
class Transform;
} // namespace engine

namespace world {

class CharacterView;

// The name above a character: after every frame's updates it stands heightOffset above its
// owner and faces away from what it faces (so that the text reads from there). Without an owner
// or a facing it stays where it is.
class Nameplate : public engine::Behaviour {
public:
    // Units above the top of the owner's capsule.
    static constexpr float HeadClearance = 0.2f;

    // The text it shows (a setting of the prefab).
    engine::Ref<engine::TextMesh> text;
    float heightOffset = 0.0f;

    // Keeps both, shows the text, and sits above the owner's capsule collider when it has one.
    void Init(CharacterView& owner, engine::Transform* facing, std::string_view name);
    CharacterView* Owner() const { return m_owner.get(); }
    void LateUpdate() override;

private:
    engine::Ref<CharacterView> m_owner;
    engine::Ref<engine::Transform> m_facing;
};

} // namespace world
