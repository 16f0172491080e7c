#pragma once

#include "net/IWebSocketTransport.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class WebSocketClient;
}

namespace net {

// A second transport over the engine's WebSocket client that raises its events directly on its
// own receive thread, without a queue: handlers must be safe to call from that thread, and
// DispatchMessageQueue does nothing. The factory never makes it; WebSocketTransport is the
// game's transport.
class WebSocketClientAdapter final : public IWebSocketTransport {
public:
    explicit WebSocketClientAdapter(std::string url, TransportOptions options = {});
    // Aborts the connection and waits for the receive thread.
    ~WebSocketClientAdapter() override;
    WebSocketClientAdapter(const WebSocketClientAdapter&) = delete;
    WebSocketClientAdapter& operator=(const WebSocketClientAdapter&) = delete;

    // Refused while open or closing (AdapterConnectRefused).
    void Connect() override;
    // Refused while closing or closed; blocks until the close handshake ends. A failure of the
    // engine client becomes WebSocketFailureException (AdapterCloseFailed).
    void Close(int code, std::string_view reason) override;
    void Send(std::span<const std::uint8_t> data) override;
    WebSocketState State() const override;
    void DispatchMessageQueue() override { }

private:
    using Client = std::shared_ptr<engine::WebSocketClient>;

    void Run(const Client& client);
    Client CurrentClient() const;
    // Ends the current connection and its thread.
    void Stop();

    const std::string m_url;
    const TransportOptions m_options;
    mutable std::mutex m_mutex;
    Client m_client;
    std::thread m_thread;
};

} // namespace net
