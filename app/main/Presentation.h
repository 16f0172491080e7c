#pragma once

#include "app/ClientOptions.h"

#include <memory>

namespace engine {
class IInputSource;
class IRenderBackend;
class Player;
} // namespace engine

namespace app {

// What the client shows while it runs: nothing in a headless run, an offscreen surface for
// --screenshot, or else a window when a display is there. Only the executable links it, so the
// rest of the client and its tests stay free of the renderer.
class Presentation {
public:
    // Null when the run shows nothing: headless (without --screenshot), or no display for a
    // window (logged). A screenshot that cannot get an offscreen context is an error: null and
    // `failed` set.
    static std::unique_ptr<Presentation> Create(const ClientOptions& options, engine::Player& player, bool& failed);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // The window's mouse and keyboard; null without a window.
    engine::IInputSource* input();
    // Writes the screenshot of the last frame, when one was asked for. False when it could not.
    bool Finish();

private:
    Presentation() = default;
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace app
