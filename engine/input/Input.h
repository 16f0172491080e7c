#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace engine {

// The input of the current frame, read by game code. An InputDriver fills it in the frame's
// input step, before any Update runs; without one it stays idle (nothing held, mouse at 0, 0).
// Main thread only.
class Input {
public:
    static Vector3 mousePosition() { return State().mousePosition(); }
    static Vector2 mouseScrollDelta() { return State().mouseScrollDelta(); }
    static bool mousePresent() { return true; }
    // Buttons 0 (left), 1 (right), 2 (middle); anything else reads false with a logged error.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    static bool anyKey() { return State().anyKey(); }
    static bool anyKeyDown() { return State().anyKeyDown(); }
    static const std::string& inputString() { return State().inputString(); }

    // See InputState for the axes; an unknown name reads 0 and is logged once.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static int touchCount() { return static_cast<int>(State().touches().size()); }
    // An index outside 0..touchCount-1 gives a default touch and a logged error.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static bool multiTouchEnabled() { return State().multiTouchEnabled(); }
    static void SetMultiTouchEnabled(bool enabled) { State().SetMultiTouchEnabled(enabled); }

    static InputState& State();
    // Raised once per frame after the state was rebuilt; the event system processes pointers
    // here, so that IsPointerOverGameObject is current in every Update.
    static Event<>& StateUpdated();
    static void SetTouchSupported(bool supported);
};

} // namespace engine
