#pragma once

#include "net/IWebSocketTransport.h"
#include "net/WebSocketException.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace nettest {

// A transport without a socket: the test queues the events a real one would queue, and the
// next DispatchMessageQueue raises them, all in one frame. Sends are recorded.
class FakeTransport final : public net::IWebSocketTransport {
public:
    void QueueOpen()
    {
        m_queue.push_back([this] { OnOpen.Raise(); });
    }
    void QueueMessage(std::vector<std::uint8_t> bytes)
    {
        m_queue.push_back([this, bytes = std::move(bytes)] { OnMessage.Raise(bytes); });
    }
    void QueueError(std::string text)
    {
        m_queue.push_back([this, text = std::move(text)] { OnError.Raise(text); });
    }
    void QueueClose(net::WebSocketCloseCode code)
    {
        m_queue.push_back([this, code] { OnClose.Raise(code); });
    }

    void Connect() override { state = net::WebSocketState::Open; }
    void Close(int code, std::string_view) override
    {
        closes.push_back(code);
        state = net::WebSocketState::Closed;
    }
    void Send(std::span<const std::uint8_t> data) override
    {
        if (state != net::WebSocketState::Open)
            throw net::WebSocketStateException("The connection is not open.");
        sent.emplace_back(data.begin(), data.end());
    }
    net::WebSocketState State() const override { return state; }
    void DispatchMessageQueue() override
    {
        while (!m_queue.empty()) {
            auto callback = std::move(m_queue.front());
            m_queue.pop_front();
            callback();
        }
    }

    net::WebSocketState state = net::WebSocketState::Closed;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<int> closes;

private:
    std::deque<std::function<void()>> m_queue;
};

} // namespace nettest
