#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class ManualInput;
class SceneManager;
}

namespace app {

// The player of a headless run: a small text of steps, one per line, played frame by frame
// against the active scene through the engine's input.
//
//   # comments and blank lines are skipped
//   timeout 20                  # the time-out of the waits below (seconds; 15 by default)
//   wait LoginScreen            # until an active object is found on the path
//   click LoginScreen/Name      # its rectangle's centre: press, and release a frame later
//   type "alice"                # text for the focused field
//   key Return                  # press and release: a key name or one character
//   click LoginScreen/Pad/"7"   # a quoted segment matches the object that shows that label
//   drag Bag/Cell Slots/Hand    # press on the first, move over three frames, release on the second
//   clickat 0 0 -2470           # the screen point where the main camera sees that world position
//   screen WorldPanelScreen 60  # until the current screen is of that class (see SetScreenProbe)
//   sleep 2.5
//   quit
//
// A path is a list of segments separated by '/': the first matches an object anywhere in the
// scene, each further one a descendant of the previous match. A name matches the object's name,
// also with the " (Clone)" of an instantiated prefab; a quoted label matches an object whose own
// text, or a child's text, reads exactly that. Only objects active in the scene count. A click
// waits for its object like a wait does and presses one frame after finding it, so that the
// layout has placed it. A click on an object of the world (one without a rectangle) presses
// where the main camera sees it: the middle of its collider, else its position. A world point
// behind the camera or off its view fails the run. Every wait ends with the run's failure when
// its time-out passes.
class InputScript {
public:
    struct Segment {
        std::string text;
        bool label = false;
    };

    struct Step {
        enum class Kind { Wait, Click, ClickAt, Drag, Screen, Type, Key, Sleep, Quit };

        Kind kind = Kind::Quit;
        // The line of the script it came from (from 1).
        int line = 0;
        // The path of a wait or a click as written, a screen's class name, or the text of a type
        // step.
        std::string argument;
        std::vector<Segment> path;
        // Where a drag ends, as written and as a path.
        std::string target;
        std::vector<Segment> targetPath;
        engine::KeyCode key = engine::KeyCode::None;
        // Where a clickat step clicks, in world coordinates.
        engine::Vector3 point;
        // A sleep's length, or the time-out of a wait, a click or a screen step.
        double seconds = 0.0;

        // For the log: a typed text is never shown, only its length.
        std::string Describe() const;
    };

    enum class Status { Running, Finished, TimedOut, Failed };

    static constexpr double DefaultTimeoutSeconds = 15.0;

    // Null with "<origin>:<line>: what is wrong" in `error`.
    static std::optional<InputScript> Parse(std::string_view text, std::string_view origin, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    // Plays the steps due in the frame about to run, queueing their events on `input`: call it
    // once per frame before the input is polled. `now` is real time in seconds. A quit step or
    // the end of the script finishes the run.
    Status Advance(engine::SceneManager& scenes, engine::ManualInput& input, double now);
    // The class name of the current screen, for the screen steps; without it they time out.
    void SetScreenProbe(std::function<std::string()> probe) { m_screenProbe = std::move(probe); }

    Status status() const { return m_status; }
    // Why the run failed or timed out: "script step 3 timed out: waiting for LoginScreen/Pad".
    const std::string& failure() const { return m_failure; }
    const std::vector<Step>& steps() const { return m_steps; }
    // The step being played (from 0); the step count once finished.
    std::size_t current() const { return m_current; }

    // The first active object on the path in the active scene or the persistent one; null when
    // none is there.
    static engine::GameObject* Find(engine::SceneManager& scenes, const std::vector<Segment>& path);
    static std::optional<std::vector<Segment>> ParsePath(std::string_view path);
    // Where the camera (the main camera when null) shows the world position, in screen pixels;
    // none without a camera, behind it or outside its view.
    static std::optional<engine::Vector2> ScreenPointOf(engine::Vector3 position, const engine::Camera* camera = nullptr);

private:
    // Whether the step is done; it may have queued input.
    bool Play(Step& step, engine::SceneManager& scenes, engine::ManualInput& input, double now);
    bool Waited(const Step& step, double now);
    void Next();

    std::vector<Step> m_steps;
    std::function<std::string()> m_screenProbe;
    std::size_t m_current = 0;
    std::optional<double> m_stepStartedAt;
    bool PlayDrag(Step& step, engine::SceneManager& scenes, engine::ManualInput& input, double now);
    bool PlayClickAt(const Step& step, engine::ManualInput& input);
    void Fail(std::string_view why, std::string_view what);

    // Where a click or a key press stands: 0 looking, 1 found (or pressed), 2 pressed; a drag
    // counts on: 2 pressed, 3 half way, 4 over its target.
    int m_phase = 0;
    Status m_status = Status::Running;
    std::string m_failure;
};

} // namespace app
