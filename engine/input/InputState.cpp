/*
 * Turns one frame's device events into the key sets, touch list, typed text and axes that game
 * code queries. InputDriver::Poll calls BeginFrame, then Apply for each event, then UpdateAxes.
 * That order matters: BeginFrame clears the per-frame changes while held keys and smoothed axes
 * carry over, and the axes read the held set that Apply has just brought up to date. Mouse buttons
 * go through the same Press and Release as keys.
 */
#include "engine/input/InputState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Keyboard axes move at this many units per second towards the keys held, and fall back to 0
// at the same rate; pressing the opposite way snaps through 0 at once.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kMouseAxisScale = 0.1f;

// With a step of 0.1 s, a value of 0.5 and a target of -1 first drops to 0 and then moves to -0.3.
// A target of 0 skips the snap, so 0.5 eases to 0.2.
float StepAxis(float value, float target, float deltaSeconds)
{
    if (target != 0.0f && value != 0.0f && (target > 0.0f) != (value > 0.0f))
        value = 0.0f;
    return Mathf::MoveTowards(value, target, kAxisSensitivity * deltaSeconds);
}

bool ValidButton(int button)
{
    if (button >= 0 && button <= 6)
        return true;
    Debug::LogError("input: mouse button " + std::to_string(button) + " is outside 0..6");
    return false;
}

} // namespace

// Codes outside the set read false here instead of reaching bitset::test, which throws for a
// position past the end.
bool InputState::Test(const KeySet& set, KeyCode key)
{
    const int code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeLimit && set.test(static_cast<size_t>(code));
}

void InputState::BeginFrame()
{
    m_down.reset();
    m_up.reset();
    // Taken before the new events are applied, so mouseDelta spans all the moves of the frame.
    m_frameStartMouse = m_mousePosition;
    m_scroll = Vector2::zero();
    m_inputString.clear();
    m_events.clear();
    // Must come before the loop below, which would otherwise turn ended touches Stationary and
    // keep them in the list.
    std::erase_if(m_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
}

void InputState::Reset()
{
    *this = InputState();
}

void InputState::Press(KeyCode key)
{
    const int code = static_cast<int>(key);
    if (code <= 0 || code >= kKeyCodeLimit) {
        Debug::LogError("input: key code " + std::to_string(code) + " is not a key");
        return;
    }
    // A repeat of a held key stops here, so holding a key raises the down flag only in the frame
    // of the real press.
    if (m_held.test(static_cast<size_t>(code)))
        return;
    m_held.set(static_cast<size_t>(code));
    m_down.set(static_cast<size_t>(code));
}

void InputState::Release(KeyCode key)
{
    const int code = static_cast<int>(key);
    if (code <= 0 || code >= kKeyCodeLimit) {
        Debug::LogError("input: key code " + std::to_string(code) + " is not a key");
        return;
    }
    if (!m_held.test(static_cast<size_t>(code)))
        return;
    m_held.reset(static_cast<size_t>(code));
    m_up.set(static_cast<size_t>(code));
}

void InputState::Apply(const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::MouseMove:
        m_mousePosition = event.position;
        break;
    case Kind::ButtonDown:
        // A rejected button returns before the push at the end, so it does not show up in
        // events().
        if (!ValidButton(event.button))
            return;
        Press(MouseButtonKey(event.button));
        break;
    case Kind::ButtonUp:
        if (!ValidButton(event.button))
            return;
        Release(MouseButtonKey(event.button));
        break;
    case Kind::KeyDown:
        Press(event.key);
        break;
    case Kind::KeyUp:
        Release(event.key);
        break;
    case Kind::Text:
        m_inputString += event.text;
        break;
    case Kind::Scroll:
        m_scroll += event.scroll;
        break;
    case Kind::TouchBegin:
    case Kind::TouchMove:
    case Kind::TouchEnd:
    case Kind::TouchCancel:
        ApplyTouch(event);
        break;
    }
    // Repeats that Press ignored are still recorded, so a KeyDown for a held key reaches the
    // readers of events().
    m_events.push_back(event);
}

void InputState::ApplyTouch(const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    auto found = std::find_if(m_touches.begin(), m_touches.end(),
        [&](const Touch& touch) { return touch.fingerId == event.fingerId; });
    const bool live = found != m_touches.end() && found->phase != TouchPhase::Ended
        && found->phase != TouchPhase::Canceled;
    if (event.kind == Kind::TouchBegin) {
        // A second begin for a live finger falls through to the move code below, keeping its phase
        // history and adding to its delta.
        if (live) {
            Debug::LogWarning("input: finger " + std::to_string(event.fingerId) + " began twice; taken as a move");
        } else {
            // The finger lifted and came back within one frame. Its old record goes first, so that
            // one finger has one entry and does not count as another touch in the test below.
            if (found != m_touches.end())
                m_touches.erase(found);
            const bool firstOnly = !m_multiTouch && !m_touches.empty();
            if (!firstOnly)
                m_touches.push_back(Touch { event.fingerId, event.position, Vector2::zero(), 1, TouchPhase::Began });
            return;
        }
    }
    if (!live)
        return; // a finger this state never saw begin (or one that multi-touch left out)
    Touch& touch = *found;
    // Leaves before the position arithmetic, because a cancel event is built without a position.
    if (event.kind == Kind::TouchCancel) {
        touch.phase = TouchPhase::Canceled;
        return;
    }
    // Adds up over the frame: moves from x 10 to 14 and then to 20 give a delta of 4 + 6 = 10.
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    if (event.kind == Kind::TouchEnd)
        touch.phase = TouchPhase::Ended;
    else if (touch.phase != TouchPhase::Began)
        touch.phase = TouchPhase::Moved;
}

float InputState::RawKeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const
{
    // Two keys for the same direction still count as 1, and opposite directions cancel: A and D
    // together give 0.
    const float up = (GetKey(positive) || GetKey(positiveAlt)) ? 1.0f : 0.0f;
    const float down = (GetKey(negative) || GetKey(negativeAlt)) ? 1.0f : 0.0f;
    return up - down;
}

void InputState::UpdateAxes(float deltaSeconds)
{
    // A negative step would move the axes away from their target.
    deltaSeconds = std::max(deltaSeconds, 0.0f);
    float raw = 0.0f;
    GetAxisRaw("Horizontal", raw);
    m_horizontal = StepAxis(m_horizontal, raw, deltaSeconds);
    GetAxisRaw("Vertical", raw);
    m_vertical = StepAxis(m_vertical, raw, deltaSeconds);
}

// Leaves `value` untouched when the name is unknown.
bool InputState::GetAxisRaw(std::string_view name, float& value) const
{
    if (name == "Horizontal")
        value = RawKeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    else if (name == "Vertical")
        value = RawKeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    else if (name == "Mouse X")
        value = mouseDelta().x * kMouseAxisScale;
    else if (name == "Mouse Y")
        value = mouseDelta().y * kMouseAxisScale;
    else if (name == "Mouse ScrollWheel")
        value = m_scroll.y * kMouseAxisScale;
    else
        return false;
    return true;
}

// Only the two keyboard axes are smoothed; mouse and wheel names fall through to the raw values.
bool InputState::GetAxis(std::string_view name, float& value) const
{
    if (name == "Horizontal")
        value = m_horizontal;
    else if (name == "Vertical")
        value = m_vertical;
    else
        return GetAxisRaw(name, value);
    return true;
}

} // namespace engine
