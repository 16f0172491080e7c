#pragma once

namespace engine {

class EventSystem;

// What every interface event carries. A handler that consumes the event calls Use(); keyboard
// handling stops at a used event.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : m_eventSystem(eventSystem) { }
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return m_eventSystem; }
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }

private:
    EventSystem* m_eventSystem;
    bool m_used = false;
};

} // namespace engine
