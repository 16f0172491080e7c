/*
 * Sends each log line, under one mutex, to the installed sinks, and to standard error when there
 * are none or echo is on. The sinks, the token counter and the echo flag sit in one process-wide
 * state that the static Debug functions share. A LogCapture is one such sink: its constructor
 * registers a lambda that appends to its own list, its queries read that list under a second
 * mutex, and its destructor unregisters it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextToken = 1;
    bool echo = false;
};

LogState& State()
{
    // Built on first use, so code that logs during static initialization already finds a working
    // mutex and list.
    static LogState state;
    return state;
}

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Info:
        return "info";
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    }
    return "log";
}

} // namespace

void Debug::Write(LogType type, std::string_view message)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& [token, sink] : state.sinks)
        sink(type, message);
    // The view need not end in a null character, so its length is passed as the precision.
    if (state.sinks.empty() || state.echo)
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
}

int Debug::AddSink(Sink sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int token = state.nextToken++;
    state.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Debug::RemoveSink(int token)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [token](const auto& entry) { return entry.first == token; });
}

void Debug::SetEchoToStandardError(bool echo)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

LogCapture::LogCapture()
{
    m_token = Debug::AddSink([this](LogType type, std::string_view message) {
        // The log's lock is already held here, so the order is log first, then capture. The
        // queries take only the capture's lock and cannot deadlock with a writer.
        std::lock_guard lock(m_mutex);
        m_entries.push_back({type, std::string(message)});
    });
}

// The lambda holds a raw `this`. RemoveSink waits for the log's lock, so once it returns no thread
// is still inside the lambda and the members can go.
LogCapture::~LogCapture() { Debug::RemoveSink(m_token); }

std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<std::string> LogCapture::Messages(LogType type) const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> result;
    for (const auto& entry : m_entries)
        if (entry.type == type)
            result.push_back(entry.message);
    return result;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& entry : m_entries)
        if (entry.type == type && entry.message.find(fragment) != std::string::npos)
            return true;
    return false;
}

size_t LogCapture::Count(LogType type) const
{
    std::lock_guard lock(m_mutex);
    size_t count = 0;
    for (const auto& entry : m_entries)
        count += entry.type == type ? 1 : 0;
    return count;
}

void LogCapture::Clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace engine
