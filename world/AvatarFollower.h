#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Material;
}

namespace ui {
class IUnitCommandController;
}

namespace world {

// Keeps its object on the avatar every frame; nothing without an avatar.
class AvatarFollower : public engine::Behaviour {
public:
    AvatarFollower() = default;

    void Construct(ui::IUnitCommandController* avatar) { m_avatar = avatar; }
    void Awake() override;
    void Update() override;

    const std::shared_ptr<engine::Material>& Material() const { return m_material; }

private:
    engine::Transient<ui::IUnitCommandController*> m_avatar;
    engine::Transient<std::shared_ptr<engine::Material>> m_material;
};

} // namespace world
