#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// One thing that happened to an input device, as a host reports it. Mouse buttons are 0 (left),
// 1 (right) and 2 (middle); positions are screen pixels with y up from the bottom edge.
struct InputEvent {
    enum class Kind {
        MouseMove,
        ButtonDown,
        ButtonUp,
        KeyDown,
        KeyUp,
        Text,
        Scroll,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
    };

    Kind kind = Kind::MouseMove;
    Vector2 position;
    Vector2 scroll;
    int button = 0;
    KeyCode key = KeyCode::None;
    int fingerId = 0;
    // UTF-8 text typed (Kind::Text).
    std::string text;

    static InputEvent MouseMove(Vector2 position) { return { .kind = Kind::MouseMove, .position = position }; }
    static InputEvent ButtonDown(int button) { return { .kind = Kind::ButtonDown, .button = button }; }
    static InputEvent ButtonUp(int button) { return { .kind = Kind::ButtonUp, .button = button }; }
    static InputEvent KeyDown(KeyCode key) { return { .kind = Kind::KeyDown, .key = key }; }
    static InputEvent KeyUp(KeyCode key) { return { .kind = Kind::KeyUp, .key = key }; }
    static InputEvent Text(std::string text) { return { .kind = Kind::Text, .text = std::move(text) }; }
    static InputEvent Scroll(Vector2 delta) { return { .kind = Kind::Scroll, .scroll = delta }; }
    static InputEvent TouchBegin(int fingerId, Vector2 position)
    {
        return { .kind = Kind::TouchBegin, .position = position, .fingerId = fingerId };
    }
    static InputEvent TouchMove(int fingerId, Vector2 position)
    {
        return { .kind = Kind::TouchMove, .position = position, .fingerId = fingerId };
    }
    static InputEvent TouchEnd(int fingerId, Vector2 position)
    {
        return { .kind = Kind::TouchEnd, .position = position, .fingerId = fingerId };
    }
    static InputEvent TouchCancel(int fingerId) { return { .kind = Kind::TouchCancel, .fingerId = fingerId }; }
};

} // namespace engine
