#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <deque>
#include <string>

namespace engine {

// A list of timed input events for tests and headless runs. Events are added at the current
// cue, set by At (seconds of real time: the event reaches the first frame that starts at or
// after that time) or AtFrame (the event reaches the frame whose frameCount is that number), and
// are delivered in the order they were added: a later event never overtakes an earlier one.
// A release (of a key, a button or a touch) never lands in the frame of its press: it waits for
// the next frame, together with the events after it, so every press is seen held at least once.
//
//   script.At(0.1).ClickAt({120, 40}).At(0.3).TypeText("alice").KeyPress(KeyCode::Return);
class ScriptedInput final : public IInputSource {
public:
    ScriptedInput& At(double seconds);
    ScriptedInput& AtFrame(int frame);

    ScriptedInput& MoveTo(Vector2 position);
    ScriptedInput& ButtonDown(int button = 0);
    ScriptedInput& ButtonUp(int button = 0);
    // Move, press and (a frame later) release.
    ScriptedInput& ClickAt(Vector2 position, int button = 0);
    ScriptedInput& KeyDown(KeyCode key);
    ScriptedInput& KeyUp(KeyCode key);
    ScriptedInput& KeyPress(KeyCode key);
    ScriptedInput& TypeText(std::string text);
    ScriptedInput& Scroll(Vector2 delta);
    ScriptedInput& TouchBegin(int fingerId, Vector2 position);
    ScriptedInput& TouchMove(int fingerId, Vector2 position);
    ScriptedInput& TouchEnd(int fingerId, Vector2 position);
    ScriptedInput& Add(InputEvent event);

    bool finished() const { return m_pending.empty(); }
    size_t pendingCount() const { return m_pending.size(); }

    void Poll(const InputClock& clock, std::vector<InputEvent>& events) override;
    bool touchSupported() const override { return m_touchSupported; }
    void SetTouchSupported(bool supported) { m_touchSupported = supported; }

private:
    struct Cue {
        bool byFrame = false;
        double seconds = 0.0;
        int frame = 0;
    };
    struct Timed {
        Cue cue;
        InputEvent event;
    };
    static bool Due(const Cue& cue, const InputClock& clock);

    std::deque<Timed> m_pending;
    Cue m_cue;
    bool m_touchSupported = false;
};

} // namespace engine
