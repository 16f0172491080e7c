#pragma once

#include "engine/web/Cancellation.h"
#include "net/IWebSocketTransport.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class WebSocketClient;
}

namespace net {

// The game's WebSocket transport over the engine's WebSocket client. Connect, the receive loop
// and close run on worker threads of their own and only queue callbacks; every event reaches its
// handlers on the thread that calls DispatchMessageQueue (the main thread, once per frame).
//
// Locks: the state lock guards the state, the socket and the cancellation source; the queue lock
// guards the callback queue. They are never held together, and no callback runs under either.
class WebSocketTransport final : public IWebSocketTransport {
public:
    using Options = TransportOptions;

    // Throws WebSocketArgumentException (EmptyServerAddress) for an empty or blank address; any
    // other text is taken unchecked and a malformed one fails at connect.
    explicit WebSocketTransport(std::string url);
    WebSocketTransport(std::string url, Options options);
    // Aborts the connection and waits for the worker threads; queued callbacks are dropped.
    ~WebSocketTransport() override;
    WebSocketTransport(const WebSocketTransport&) = delete;
    WebSocketTransport& operator=(const WebSocketTransport&) = delete;

    const std::string& Url() const { return m_url; }

    void Connect() override;
    // Closes with the code when the engine may send it, else with 1000; OnClose still carries
    // the given code. Without a socket yet (still connecting) the state becomes Closed at once
    // and no event follows.
    void Close(int code, std::string_view reason) override;
    void Send(std::span<const std::uint8_t> data) override;
    WebSocketState State() const override;
    // Runs a snapshot of the queue: callbacks queued while it runs wait for the next call.
    void DispatchMessageQueue() override;
    // The callbacks waiting for DispatchMessageQueue.
    std::size_t PendingCallbacks() const;

    // The status actually sent for a close code: the code when the engine may send it, else 1000.
    static int ToCloseStatus(int code);

private:
    using Socket = std::shared_ptr<engine::WebSocketClient>;

    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void RunConnect(std::uint64_t generation, engine::CancellationToken token);
    // Ends with a failure of the engine client, or with nothing on a close or cancellation.
    std::optional<engine::WebSocketResult> ReceiveLoop(const Socket& socket, std::uint64_t generation,
        const engine::CancellationToken& token);
    void RunClose(Socket socket, std::uint64_t generation, engine::CancellationSource source, int code,
        std::string reason);
    void FailConnection(std::uint64_t generation, const engine::WebSocketResult& failure);
    void ReleaseSocket(const Socket& socket, std::uint64_t generation);
    // State changes of a worker apply only while its connection is the current one.
    void SetState(std::uint64_t generation, WebSocketState state);
    void Enqueue(std::function<void()> callback);
    void StartWorker(std::function<void()> work);

    const std::string m_url;
    const Options m_options;

    mutable std::mutex m_stateMutex;
    WebSocketState m_state = WebSocketState::Closed;
    Socket m_socket;
    std::optional<engine::CancellationSource> m_cancellation;
    std::uint64_t m_generation = 0;

    mutable std::mutex m_queueMutex;
    std::deque<std::function<void()>> m_queue;

    // Started and joined on the owner's thread only.
    std::vector<Worker> m_workers;
};

} // namespace net
