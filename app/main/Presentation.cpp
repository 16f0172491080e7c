/*
 * Chooses the run's output from the client options and ties it to the player's render phase.
 * Create builds either an offscreen surface or a window with sound, and adds a hook that draws one
 * frame each time the phase runs. After the loop, Finish saves the screenshot from the offscreen
 * surface if one was asked for. The Presentation owns the backends and the hook together, so it
 * has to live as long as the player runs frames.
 */
#include "app/main/Presentation.h"

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/loop/Player.h"
#include "engine/io/Application.h"
#include "engine/render/gl/OffscreenBackend.h"
#include "engine/render/gl/SoundOutput.h"
#include "engine/render/gl/WindowBackend.h"

#include <optional>

namespace app {
namespace {

// The screenshot's size, and the window's when it opens, in pixels.
constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 720;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

} // namespace

struct Presentation::Parts {
    engine::Player& player;
    std::unique_ptr<engine::gl::OffscreenBackend> offscreen;
    std::unique_ptr<engine::gl::WindowBackend> window;
    std::unique_ptr<engine::gl::SoundOutput> sound;
    std::optional<std::filesystem::path> screenshotPath;
    // Declared last so that it is destroyed first: the hook's callback holds raw pointers to the
    // backends above.
    engine::Subscription renderHook;

    explicit Parts(engine::Player& host)
        : player(host)
    {
    }
};

std::unique_ptr<Presentation> Presentation::Create(const ClientOptions& options, engine::Player& player, bool& failed)
{
    failed = false;
    // A headless run that asks for a screenshot goes on, since the offscreen surface needs no
    // window.
    if (!options.screenshotPath && options.headless)
        return nullptr;
    std::unique_ptr<Presentation> presentation(new Presentation());
    presentation->m_parts = std::make_unique<Parts>(player);
    Parts& parts = *presentation->m_parts;
    if (!options.screenshotPath) {
        parts.window = engine::gl::WindowBackend::Create(engine::Application::productName(), kWindowWidth, kWindowHeight);
        // Here `failed` stays false, so the caller carries on without a picture instead of ending
        // the run.
        if (!parts.window)
            return nullptr;
        // Sound comes with the window; a screenshot run stays silent. No device: silent too.
        parts.sound = engine::gl::SoundOutput::Create();
        engine::IRenderBackend* backend = parts.window.get();
        engine::gl::SoundOutput* sound = parts.sound.get();
        parts.renderHook = player.AddHook(engine::FramePhase::Render, [backend, sound] {
            backend->RenderFrame();
            if (sound)
                sound->Update();
        });
        return presentation;
    }
    parts.offscreen = engine::gl::OffscreenBackend::Create(kScreenshotWidth, kScreenshotHeight);
    if (!parts.offscreen) {
        failed = true;
        return nullptr;
    }
    parts.screenshotPath = options.screenshotPath;
    engine::IRenderBackend* backend = parts.offscreen.get();
    parts.renderHook = player.AddHook(engine::FramePhase::Render, [backend] { backend->RenderFrame(); });
    return presentation;
}

// Defined here because destroying m_parts needs the complete Parts type, which the header only
// declares.
Presentation::~Presentation() = default;

engine::IInputSource* Presentation::input() { return m_parts->window.get(); }

bool Presentation::Finish()
{
    // A window run has nothing to save, which counts as success.
    if (!m_parts->screenshotPath || !m_parts->offscreen)
        return true;
    if (!m_parts->offscreen->SaveScreenshot(*m_parts->screenshotPath))
        return false;
    engine::Debug::Log("screenshot written to " + m_parts->screenshotPath->string());
    return true;
}

} // namespace app
