#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error };

// The engine's log. Safe to call from any thread; sinks are called under the log's lock, so a
// sink must not log itself. Without a capture the lines go to standard error.
class Debug {
public:
    static void Log(std::string_view message) { Write(LogType::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);

    using Sink = std::function<void(LogType, std::string_view)>;
    // Adds a sink and returns its token. While any sink is installed, standard error stays quiet
    // unless echo is turned on.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    static void SetEchoToStandardError(bool echo);
};

namespace detail {

template<typename Subject>
std::string GuardSubject(Subject& subject)
{
    if constexpr (std::is_invocable_v<Subject&>)
        return std::string(subject());
    else
        return std::string(subject);
}

} // namespace detail

// Runs the call and lets no exception out of it: one that is thrown is logged as an error,
// "<subject> threw: <what>" or "<subject> threw an unknown exception". The subject is a text or a
// callable that makes it; a callable runs only after a throw, so naming the step costs nothing on
// the way through. Returns false when the call threw.
template<typename Subject, typename Call>
bool CallGuarded(Subject&& subject, Call&& call)
{
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::exception& error) {
        Debug::LogError(detail::GuardSubject(subject) + " threw: " + error.what());
    } catch (...) {
        Debug::LogError(detail::GuardSubject(subject) + " threw an unknown exception");
    }
    return false;
}

struct LogEntry {
    LogType type;
    std::string message;
};

// Collects every line logged while it lives; tests assert on what a user would see in the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    // True when a line of the given type contains the fragment.
    bool Contains(LogType type, std::string_view fragment) const;
    size_t Count(LogType type) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogEntry> m_entries;
    int m_token = 0;
};

} // namespace engine
