#pragma once

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh };

// Draws the particles of the ParticleSystem on the same object.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ~ParticleSystemRenderer() override = default;

    ParticleSystemRenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { m_renderMode = mode; }

private:
    ParticleSystemRenderMode m_renderMode = ParticleSystemRenderMode::Billboard;
};

} // namespace engine
