/*
 * Plays back a queue of events, each tagged with the cue that was current when it was added. Poll
 * looks only at the front of the queue and stops at the first event that is not due or that must
 * wait a frame, which is what preserves the order of adding.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are sums of float steps; an event due at 0.3 s must not miss the frame that
// starts at 0.29999998 s.
constexpr double kTimeTolerance = 1e-6;

// The press that a release event undoes, as a key code (mouse buttons are keys) or a finger.
struct Control {
    bool isFinger = false;
    int id = 0;
    bool operator==(const Control&) const = default;
};

// Writes `control` only when it returns true; the same holds for IsRelease.
bool IsPress(const InputEvent& event, Control& control)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::ButtonDown:
        control = { false, static_cast<int>(MouseButtonKey(event.button)) };
        return true;
    case Kind::KeyDown:
        control = { false, static_cast<int>(event.key) };
        return true;
    case Kind::TouchBegin:
        control = { true, event.fingerId };
        return true;
    default:
        return false;
    }
}

bool IsRelease(const InputEvent& event, Control& control)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::ButtonUp:
        control = { false, static_cast<int>(MouseButtonKey(event.button)) };
        return true;
    case Kind::KeyUp:
        control = { false, static_cast<int>(event.key) };
        return true;
    case Kind::TouchEnd:
    case Kind::TouchCancel:
        control = { true, event.fingerId };
        return true;
    default:
        return false;
    }
}

} // namespace

ScriptedInput& ScriptedInput::At(double seconds)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0.0)) {
        Debug::LogError("ScriptedInput: a time must be 0 or more; events stay at the previous cue");
        return *this;
    }
    m_cue = Cue { false, seconds, 0 };
    return *this;
}

ScriptedInput& ScriptedInput::AtFrame(int frame)
{
    if (frame < 1) {
        Debug::LogError("ScriptedInput: frames count from 1; events stay at the previous cue");
        return *this;
    }
    m_cue = Cue { true, 0.0, frame };
    return *this;
}

ScriptedInput& ScriptedInput::Add(InputEvent event)
{
    // The cue is copied, so a later At or AtFrame affects only events added after it. Before the
    // first of those calls the cue is time 0, due at the first poll.
    m_pending.push_back({ m_cue, std::move(event) });
    return *this;
}

ScriptedInput& ScriptedInput::MoveTo(Vector2 position) { return Add(InputEvent::MouseMove(position)); }
ScriptedInput& ScriptedInput::ButtonDown(int button) { return Add(InputEvent::ButtonDown(button)); }
ScriptedInput& ScriptedInput::ButtonUp(int button) { return Add(InputEvent::ButtonUp(button)); }
ScriptedInput& ScriptedInput::ClickAt(Vector2 position, int button)
{
    return MoveTo(position).ButtonDown(button).ButtonUp(button);
}
ScriptedInput& ScriptedInput::KeyDown(KeyCode key) { return Add(InputEvent::KeyDown(key)); }
ScriptedInput& ScriptedInput::KeyUp(KeyCode key) { return Add(InputEvent::KeyUp(key)); }
ScriptedInput& ScriptedInput::KeyPress(KeyCode key) { return KeyDown(key).KeyUp(key); }
ScriptedInput& ScriptedInput::TypeText(std::string text) { return Add(InputEvent::Text(std::move(text))); }
ScriptedInput& ScriptedInput::Scroll(Vector2 delta) { return Add(InputEvent::Scroll(delta)); }
ScriptedInput& ScriptedInput::TouchBegin(int fingerId, Vector2 position)
{
    return Add(InputEvent::TouchBegin(fingerId, position));
}
ScriptedInput& ScriptedInput::TouchMove(int fingerId, Vector2 position)
{
    return Add(InputEvent::TouchMove(fingerId, position));
}
ScriptedInput& ScriptedInput::TouchEnd(int fingerId, Vector2 position)
{
    return Add(InputEvent::TouchEnd(fingerId, position));
}

bool ScriptedInput::Due(const Cue& cue, const InputClock& clock)
{
    // Not an equality test: an event held back behind others past its frame must still go out.
    if (cue.byFrame)
        return clock.frame >= cue.frame;
    return clock.realTime + kTimeTolerance >= cue.seconds;
}

// For KeyPress twice with the same key, the first frame gets down, the second gets up and down,
// and the third gets the last up.
void ScriptedInput::Poll(const InputClock& clock, std::vector<InputEvent>& events)
{
    std::vector<Control> pressedThisFrame;
    // A cue earlier than the one ahead of it waits: an event at 0.5 s added after one at 1.0 s
    // goes out at 1.0 s.
    while (!m_pending.empty() && Due(m_pending.front().cue, clock)) {
        const InputEvent& event = m_pending.front().event;
        Control control;
        // Stops the whole queue, not just this release, so later events cannot pass it. The list
        // of presses starts empty in the next Poll, which lets the release through then.
        if (IsRelease(event, control)
            && std::find(pressedThisFrame.begin(), pressedThisFrame.end(), control) != pressedThisFrame.end())
            break;
        if (IsPress(event, control))
            pressedThisFrame.push_back(control);
        // Copied before the pop, since `event` refers into the queue's front element.
        events.push_back(event);
        m_pending.pop_front();
    }
}

} // namespace engine
