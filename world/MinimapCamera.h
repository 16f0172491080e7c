#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace world {

class UnitCommandController;

// The minimap camera: held above the avatar, with a heading marker that turns with the avatar.
// Characters and the battle board are not drawn on it; the marker is drawn only on it.
class MinimapCamera final : public engine::Behaviour {
public:
    static constexpr float CameraHeight = 30.0f;
    static constexpr float MarkerHeight = 20.0f;

    engine::Ref<engine::Transform> marker;

    void Construct(UnitCommandController& units) { m_units = &units; }

    void Start() override;
    void LateUpdate() override;

private:
    UnitCommandController* m_units = nullptr;
};

} // namespace world
