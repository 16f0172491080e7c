#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace foundation {

// Scrolls the main texture of its object's renderer upwards, wrapping the offset below 10.
class TextureOffsetScroller : public engine::Behaviour {
public:
    // Offset units per second of scaled game time.
    float ScrollSpeed = 2.0f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> m_renderer;
};

} // namespace foundation
