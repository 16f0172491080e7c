#pragma once

#include "engine/core/Event.h"
#include "net/WebSocketCloseCode.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace net {

enum class WebSocketState : std::int32_t {
    Connecting = 0, // Connect was accepted and the connection is being opened
    Open = 1,       // the connection is open; Send is allowed
    Closing = 2,    // Close was accepted and the close is under way
    Closed = 3,     // no connection; the state of a new transport
};

// How a transport connects; the defaults serve the game.
struct TransportOptions {
    // Trusted for wss:// in addition to the system's certificates (PEM). The host name and the
    // chain are checked all the same.
    std::string extraCaPem;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    // How long a close handshake may take, and how long a peer whose connection has ended (by a
    // close or a failure) has to end its side before the socket is closed regardless.
    std::chrono::milliseconds closeTimeout = std::chrono::seconds(2);
    // The largest message the server may send; a larger one fails the connection, which closes
    // with 1009 (message too big). 0 means no limit.
    std::size_t maxMessageBytes = 4 * 1024 * 1024;
};

// The one WebSocket connection to the game server as its owner sees it: connect, send whole
// binary messages, close, and four events. The transport knows nothing of what the messages
// hold. Handlers may be added and removed from any thread.
class IWebSocketTransport {
public:
    virtual ~IWebSocketTransport() = default;

    // Starts connecting and returns at once; the outcome arrives as OnOpen, or OnError and
    // OnClose. Throws WebSocketStateException while connecting or open.
    virtual void Connect() = 0;
    // Starts closing. Throws WebSocketStateException while closing or closed.
    virtual void Close(int code, std::string_view reason) = 0;
    // Hands one binary message to the connection and returns at once; it is sent in call order.
    // Throws WebSocketStateException when not open. A send that fails later is logged: the
    // connection's end that caused it arrives as OnError and OnClose.
    virtual void Send(std::span<const std::uint8_t> data) = 0;
    virtual WebSocketState State() const = 0;
    // Runs the event callbacks pending when it is called, on the caller's thread, in the order
    // they happened; those queued meanwhile wait for the next call, so a flood of messages cannot
    // hold the caller.
    virtual void DispatchMessageQueue() = 0;

    engine::SharedEvent<> OnOpen;
    // The bytes of one whole received message.
    engine::SharedEvent<const std::vector<std::uint8_t>&> OnMessage;
    engine::SharedEvent<const std::string&> OnError;
    engine::SharedEvent<WebSocketCloseCode> OnClose;
};

} // namespace net
