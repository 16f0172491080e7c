#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "foundation/logging/TextConstantsLogging.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace foundation {

// Logs, as an engine error, that a listener of the named event threw.
inline void LogListenerThrew(std::string_view name, std::string_view what)
{
    std::string line(TextConstants::ListenerThrewLog);
    line += name;
    line += ": ";
    line += what;
    engine::Debug::LogError(line);
}

// Calls a listener; what it throws is logged and goes no further.
template<typename F>
void CallListener(std::string_view name, F&& listener)
{
    try {
        listener();
    } catch (const std::exception& exception) {
        LogListenerThrew(name, exception.what());
    } catch (...) {
        LogListenerThrew(name, TextConstants::ListenerThrewUnknown);
    }
}

// An engine::Event whose listeners cannot stop one another: a listener that throws is logged as
// an engine error, and the listeners after it are still called. Main thread only, like Event.
template<typename... Args>
class GuardedEvent {
public:
    using Handler = typename engine::Event<Args...>::Handler;

    // The name is written into the log line of a listener that throws; it must outlive the event
    // (a text constant).
    explicit GuardedEvent(std::string_view name)
        : m_name(name)
    {
    }

    engine::Subscription Add(Handler handler)
    {
        return m_event.Add([name = m_name, handler = std::move(handler)](Args... args) {
            CallListener(name, [&] { handler(std::forward<Args>(args)...); });
        });
    }

    void Clear() { m_event.Clear(); }
    size_t Count() const { return m_event.Count(); }
    bool Empty() const { return m_event.Empty(); }

    void Raise(Args... args) { m_event.Raise(std::forward<Args>(args)...); }

private:
    std::string_view m_name;
    engine::Event<Args...> m_event;
};

} // namespace foundation
