#pragma once

#include "net/IWebSocketTransport.h"
#include "engine/core/Subscription.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace nettest {

// The bytes of a text, as a transport sends and receives them.
inline std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Records what a transport raised, as "open", "message", "error" and "close:<code>", with the
// bytes of each message and the thread of each event.
class TransportProbe {
public:
    explicit TransportProbe(net::IWebSocketTransport& transport)
    {
        subscriptions += transport.OnOpen.Add([this] { Record("open"); });
        subscriptions += transport.OnMessage.Add([this](const std::vector<std::uint8_t>& bytes) {
            std::lock_guard lock(m_mutex);
            m_messages.push_back(bytes);
            RecordLocked("message");
        });
        subscriptions += transport.OnError.Add([this](const std::string& text) {
            std::lock_guard lock(m_mutex);
            m_errors.push_back(text);
            RecordLocked("error");
        });
        subscriptions += transport.OnClose.Add([this](net::WebSocketCloseCode code) {
            Record("close:" + std::to_string(static_cast<int>(code)));
        });
    }

    std::vector<std::string> Events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    std::vector<std::vector<std::uint8_t>> Messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    std::vector<std::string> Errors() const
    {
        std::lock_guard lock(m_mutex);
        return m_errors;
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }
    bool Has(const std::string& event) const
    {
        std::lock_guard lock(m_mutex);
        return std::find(m_events.begin(), m_events.end(), event) != m_events.end();
    }
    bool HasClose() const
    {
        std::lock_guard lock(m_mutex);
        return std::any_of(m_events.begin(), m_events.end(), [](const std::string& e) { return e.starts_with("close:"); });
    }

private:
    void Record(std::string event)
    {
        std::lock_guard lock(m_mutex);
        RecordLocked(std::move(event));
    }
    void RecordLocked(std::string event)
    {
        m_events.push_back(std::move(event));
        m_threads.push_back(std::this_thread::get_id());
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::vector<std::vector<std::uint8_t>> m_messages;
    std::vector<std::string> m_errors;
    std::vector<std::thread::id> m_threads;
    engine::Subscriptions subscriptions;
};

} // namespace nettest
