#pragma once

#include "engine/render/RenderBackend.h"

#include <filesystem>
#include <memory>

namespace engine::gl {

class GlRenderer;

// The renderer on an offscreen surface: an OpenGL 3.3 core context through EGL with no display
// (Mesa's surfaceless platform, so llvmpipe works where no window system runs) drawing into a
// framebuffer of its own. Making one sets the Screen to its size. One at a time, main thread.
class OffscreenBackend final : public IRenderBackend {
public:
    // Null, with a logged error, when no such context can be made on this machine.
    static std::unique_ptr<OffscreenBackend> Create(int width, int height);
    ~OffscreenBackend() override;
    OffscreenBackend(const OffscreenBackend&) = delete;
    OffscreenBackend& operator=(const OffscreenBackend&) = delete;

    void RenderFrame() override;
    RenderStats lastFrameStats() const override;
    RenderPixels ReadPixels() override;

    // Writes what the surface holds as a PNG file; false with a logged error when it cannot.
    bool SaveScreenshot(const std::filesystem::path& path);

    int width() const { return m_width; }
    int height() const { return m_height; }
    GlRenderer& renderer() { return *m_renderer; }

private:
    struct Context;
    OffscreenBackend();

    std::unique_ptr<Context> m_context;
    std::unique_ptr<GlRenderer> m_renderer;
    int m_width = 0;
    int m_height = 0;
};

// Writes RGBA pixels (rows bottom-up) as a PNG file; false with a logged error when it cannot.
bool WritePng(const RenderPixels& pixels, const std::filesystem::path& path);

} // namespace engine::gl
