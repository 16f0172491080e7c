#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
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
