#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Material;
}

namespace world {

class UnitCommandController;

// A cloud layer around the avatar: it follows and turns like the sky dome, and its cover level
// runs up and down between minLevel and maxLevel, brightening or darkening a cloud material's
// colour (as the level on the gamma curve). Main thread only.
class CloudLayer final : public engine::Behaviour {
public:
    float minLevel = 0.2f;
    float maxLevel = 0.8f;
    // Level per second.
    float rate = 0.01f;
    // Radians per second.
    float speed = 0.01f;

    void Construct(UnitCommandController& units) { m_units = &units; }

    void Start() override;
    void FixedUpdate() override;

    float Level() const { return m_level; }
    bool Rising() const { return m_rising; }
    // The renderer's own material; null without a renderer or material.
    const std::shared_ptr<engine::Material>& Material() const { return m_material; }

private:
    UnitCommandController* m_units = nullptr;
    std::shared_ptr<engine::Material> m_material;
    engine::Color m_baseColor = engine::Color::white();
    bool m_cloudShader = false;
    float m_level = 0.0f;
    bool m_rising = true;
};

} // namespace world
