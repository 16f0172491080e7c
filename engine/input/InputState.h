#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The input of one frame, built from the events a source reported for it. "Down" and "Up" hold
// only in the frame the change happened; a key pressed and released within one frame reads as
// down and up but not held. Repeated presses of a held key and releases of a free key are
// ignored. Mouse buttons are also keys (Mouse0 to Mouse6).
class InputState {
public:
    // Forgets the previous frame's changes: down and up flags, typed text, scroll and movement;
    // touches that ended are dropped and the others become stationary.
    void BeginFrame();
    void Apply(const InputEvent& event);
    // Moves the smoothed axes towards the keys held, over `deltaSeconds`.
    void UpdateAxes(float deltaSeconds);
    void Reset();

    Vector3 mousePosition() const { return Vector3(m_mousePosition); }
    Vector2 mouseDelta() const { return m_mousePosition - m_frameStartMouse; }
    Vector2 mouseScrollDelta() const { return m_scroll; }
    bool GetKey(KeyCode key) const { return Test(m_held, key); }
    bool GetKeyDown(KeyCode key) const { return Test(m_down, key); }
    bool GetKeyUp(KeyCode key) const { return Test(m_up, key); }
    bool anyKey() const { return m_held.any(); }
    bool anyKeyDown() const { return m_down.any(); }
    // The text typed this frame (UTF-8). Editing keys such as Backspace and Return arrive as keys.
    const std::string& inputString() const { return m_inputString; }
    const std::vector<Touch>& touches() const { return m_touches; }
    // The events applied this frame, in order; text fields replay them to keep typing and editing
    // keys in the order they happened.
    const std::vector<InputEvent>& events() const { return m_events; }

    // Known axes: "Horizontal" (A/D, arrows), "Vertical" (S/W, arrows), "Mouse X", "Mouse Y"
    // (movement this frame in pixels times 0.1) and "Mouse ScrollWheel" (scroll times 0.1).
    // Returns false for an unknown name.
    bool GetAxis(std::string_view name, float& value) const;
    bool GetAxisRaw(std::string_view name, float& value) const;

    bool multiTouchEnabled() const { return m_multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { m_multiTouch = enabled; }

private:
    using KeySet = std::bitset<kKeyCodeLimit>;
    static bool Test(const KeySet& set, KeyCode key);
    void Press(KeyCode key);
    void Release(KeyCode key);
    void ApplyTouch(const InputEvent& event);
    float RawKeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const;

    KeySet m_held;
    KeySet m_down;
    KeySet m_up;
    Vector2 m_mousePosition;
    Vector2 m_frameStartMouse;
    Vector2 m_scroll;
    std::string m_inputString;
    std::vector<Touch> m_touches;
    std::vector<InputEvent> m_events;
    float m_horizontal = 0.0f;
    float m_vertical = 0.0f;
    bool m_multiTouch = true;
};

} // namespace engine
