/*
 * Collects events from direct calls and hands them over in call order at the next Poll, whatever
 * the clock says. A press and its release queued between two polls therefore arrive in the same
 * frame, where InputState reports down and up but not held; poll once in between to see the key
 * held.
 */
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

// An input source that a test drives by hand: every call queues an event, and the next frame
// receives everything queued since the last one.
class ManualInput final : public IInputSource {
public:
    void MoveMouse(Vector2 position) { Queue(InputEvent::MouseMove(position)); }
    void PressButton(int button = 0) { Queue(InputEvent::ButtonDown(button)); }
    void ReleaseButton(int button = 0) { Queue(InputEvent::ButtonUp(button)); }
    void PressKey(KeyCode key) { Queue(InputEvent::KeyDown(key)); }
    void ReleaseKey(KeyCode key) { Queue(InputEvent::KeyUp(key)); }
    void Type(std::string text) { Queue(InputEvent::Text(std::move(text))); }
    void Scroll(Vector2 delta) { Queue(InputEvent::Scroll(delta)); }
    void BeginTouch(int fingerId, Vector2 position) { Queue(InputEvent::TouchBegin(fingerId, position)); }
    void MoveTouch(int fingerId, Vector2 position) { Queue(InputEvent::TouchMove(fingerId, position)); }
    void EndTouch(int fingerId, Vector2 position) { Queue(InputEvent::TouchEnd(fingerId, position)); }
    // Takes any event, including a TouchCancel, which has no helper above.
    void Queue(InputEvent event) { m_queued.push_back(std::move(event)); }

    void Poll(const InputClock&, std::vector<InputEvent>& events) override
    {
        // Appends after whatever `events` already holds, moving the text out; the clear below then
        // keeps an event from being delivered twice.
        for (auto& event : m_queued)
            events.push_back(std::move(event));
        m_queued.clear();
    }
    bool touchSupported() const override { return m_touchSupported; }
    void SetTouchSupported(bool supported) { m_touchSupported = supported; }

private:
    std::vector<InputEvent> m_queued;
    bool m_touchSupported = false;
};

} // namespace engine
