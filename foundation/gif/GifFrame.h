#pragma once

#include "engine/content/Texture2D.h"

#include <memory>

namespace foundation {

// One composed picture of an animation and how long it stays on screen. The texture belongs to
// whoever receives the frame list.
struct GifFrame {
    std::shared_ptr<engine::Texture2D> texture;
    float delaySeconds = 0.0f;
};

} // namespace foundation
