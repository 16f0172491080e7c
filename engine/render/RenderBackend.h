#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// What one drawn frame cost: draw calls issued and triangles submitted.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Pixels read back from a render target: RGBA bytes, rows from the bottom up.
struct RenderPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// What draws the scene's render state: the GL renderer on a window or an offscreen surface. The
// host that makes one calls RenderFrame in the frame loop's render step; the game never talks to
// it, and a headless run has none, so the render state alone decides what the game does.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // Draws every enabled camera's view in depth order, then the overlay canvases, into the
    // backend's target, and shows it (a window swaps its buffers).
    virtual void RenderFrame() = 0;
    virtual RenderStats lastFrameStats() const = 0;
    // What the target holds now; empty when it cannot be read.
    virtual RenderPixels ReadPixels() = 0;
};

} // namespace engine
