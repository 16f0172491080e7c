#pragma once

#include "engine/web/Cancellation.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class WebSocketState { None, Connecting, Open, Closing, Closed };

enum class WebSocketMessageType { Text, Binary, Close };

enum class WebSocketError {
    None,
    InvalidUrl,
    InvalidArgument,             // a close status or reason that may not be sent, an empty buffer
    ConnectFailed,               // refused, unreachable, or the host name did not resolve
    Timeout,                     // the connect or the close handshake took longer than allowed
    TlsFailure,                  // the TLS handshake or the certificate or host-name check failed
    HandshakeFailed,             // the server did not accept the WebSocket upgrade
    ConnectionClosedPrematurely, // the connection ended without a close frame
    InvalidState,                // the call is not allowed in the socket's current state
    Cancelled,                   // a token cancelled the call, or Abort ended the connection
    MessageTooBig,
    ProtocolError,               // the peer broke the WebSocket protocol
};

const char* ToString(WebSocketError error);
const char* ToString(WebSocketState state);

struct WebSocketResult {
    WebSocketError error = WebSocketError::None;
    std::string errorText;

    bool Succeeded() const { return error == WebSocketError::None; }
};

// One piece of a message. A message larger than the buffer arrives as several results, all but
// the last with endOfMessage false. A received close frame gives messageType Close with its status
// (1005 when the frame carried none) and reason, and the socket is then Closed.
struct ReceiveResult : WebSocketResult {
    std::size_t count = 0;
    WebSocketMessageType messageType = WebSocketMessageType::Binary;
    bool endOfMessage = false;
    std::optional<int> closeStatus;
    std::string closeReason;
};

struct ReceiveWholeResult : WebSocketResult {
    std::vector<std::uint8_t> data;
    WebSocketMessageType messageType = WebSocketMessageType::Binary;
    std::optional<int> closeStatus;
    std::string closeReason;
};

// A client for one WebSocket connection (ws:// or wss://) whose I/O runs on the network thread.
// Every call blocks its caller until the network thread has finished the operation, so call them
// from worker threads, never from the network thread (asserted). Any thread may call them: sends
// are queued and written one at a time in call order; one receive may be pending at a time, and
// it may be pending while another thread sends or closes. State() is readable from any thread.
// A client makes one connection; connect again with a new client.
class WebSocketClient {
public:
    struct Options {
        // Trusted for wss:// in addition to the system's certificate store (PEM; tests).
        std::string extraCaPem;
        // Largest incoming message; a larger one fails the connection with status 1009. 0 means
        // no limit.
        std::size_t maxMessageBytes = 16 * 1024 * 1024;
        // Once the connection has ended (a close handshake, or a failure such as a protocol
        // violation), how long the peer has to end its side; then the socket closes whatever the
        // peer does. The ending is reported at once either way.
        std::chrono::milliseconds lingerTimeout = std::chrono::seconds(2);
    };

    WebSocketClient();
    explicit WebSocketClient(Options options);
    // Aborts a connection that is still open; does not wait for the network thread.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Opens the connection: resolve, TCP, TLS for wss://, then the upgrade, all within the time-out.
    // Only a new client (state None) may connect.
    [[nodiscard]] WebSocketResult Connect(const std::string& url, std::chrono::milliseconds timeout,
        CancellationToken token = {});

    // Receives the next piece of a message into the buffer. Cancelling aborts the connection.
    [[nodiscard]] ReceiveResult Receive(std::span<std::uint8_t> buffer, CancellationToken token = {});
    // Receives the rest of the current message, or the next whole one. A message longer than
    // maxBytes fails the connection (status 1009) with MessageTooBig.
    [[nodiscard]] ReceiveWholeResult ReceiveWhole(std::size_t maxBytes, CancellationToken token = {});

    // Sends one frame; endOfMessage false continues the message in the next Send, which must have
    // the same type. Returns when the frame is written.
    [[nodiscard]] WebSocketResult Send(std::span<const std::uint8_t> data, WebSocketMessageType type,
        bool endOfMessage = true, CancellationToken token = {});
    // Sends one whole message without waiting: it is queued behind the sends before it, and
    // `done` (when given) runs on the network thread once it is written or has failed. Any thread
    // may call it, the network thread included. Fails at once, with `done` not called, when the
    // connection is not open.
    WebSocketResult SendQueued(std::vector<std::uint8_t> data, WebSocketMessageType type,
        std::function<void(WebSocketResult)> done = {});

    // Sends a close frame after the queued sends and waits for the peer's close frame; a pending
    // Receive gets that frame as its result. A handshake that takes longer than the time-out
    // aborts the connection with Timeout. Status: 1000-1003, 1007-1014 or 3000-4999; the reason
    // at most 123 bytes of UTF-8.
    [[nodiscard]] WebSocketResult Close(int status, const std::string& reason,
        std::chrono::milliseconds timeout = std::chrono::seconds(5), CancellationToken token = {});

    // Ends the connection at once without a close frame; pending calls return Cancelled.
    void Abort();

    WebSocketState State() const;
    // The status and reason of the close frame received from the peer, once one has arrived.
    std::optional<int> CloseStatus() const;
    std::string CloseStatusDescription() const;

private:
    class Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace engine
