#pragma once

#include "engine/input/InputSource.h"
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

namespace engine::gl {

class GlRenderer;

// The renderer on an SDL window with an OpenGL 3.3 core context, and the window's mouse,
// keyboard, wheel and text input as an input source. Resizing the window resizes the Screen;
// closing it asks the application to quit (Application::Quit), as the game's own quit does.
// One at a time, main thread.
class WindowBackend final : public IRenderBackend, public IInputSource {
public:
    // Null, with a logged message, when there is no display or no such context.
    static std::unique_ptr<WindowBackend> Create(const std::string& title, int width, int height);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Draws and shows the frame.
    void RenderFrame() override;
    RenderStats lastFrameStats() const override;
    // The frame shown last.
    RenderPixels ReadPixels() override;

    void Poll(const InputClock& clock, std::vector<InputEvent>& events) override;
    // True while a touch screen is attached; its fingers arrive as touches.
    bool touchSupported() const override;

    // The window's size in pixels of its drawable area.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The SDL window id, for tests that post events to it.
    unsigned windowId() const;
    GlRenderer& renderer() { return *m_renderer; }

private:
    struct Window;
    WindowBackend();
    void Resized();

    std::unique_ptr<Window> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    int m_width = 0;
    int m_height = 0;
    // Window points to drawable pixels (above 1 on a high-density display).
    float m_pixelScale = 1.0f;
};

} // namespace engine::gl
