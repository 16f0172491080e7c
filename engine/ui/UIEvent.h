#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <utility>

namespace engine {

// A widget's event (onClick, onValueChanged, ...). AddListener returns the token that removes
// the listener again; listeners run in the order they were added and may add or remove
// listeners, themselves included, while they run. A copied widget starts without listeners.
template<typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventToken AddListener(Listener listener) { return m_event.AddSlot(std::move(listener)); }
    bool RemoveListener(EventToken token) { return m_event.RemoveSlot(token); }
    void RemoveAllListeners() { m_event.Clear(); }
    size_t listenerCount() const { return m_event.Count(); }
    void Invoke(Args... args) { m_event.Raise(std::forward<Args>(args)...); }

private:
    Event<Args...> m_event;
};

} // namespace engine
