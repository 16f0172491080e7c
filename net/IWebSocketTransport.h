#pragma once

#include "engine/core/Event.h"
#include "net/WebSocketCloseCode.h"

#include <chrono>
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
    // Trusted for wss:// in addition to the system's certificates (PEM; tests).
    std::string extraCaPem;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds closeTimeout = std::chrono::seconds(5);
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
    // Sends one binary message and returns when it is sent. Throws WebSocketStateException when
    // not open, WebSocketFailureException when the send failed.
    virtual void Send(std::span<const std::uint8_t> data) = 0;
    virtual WebSocketState State() const = 0;
    // Runs the pending event callbacks on the caller's thread, in the order they happened.
    virtual void DispatchMessageQueue() = 0;

    engine::SharedEvent<> OnOpen;
    // The bytes of one whole received message.
    engine::SharedEvent<const std::vector<std::uint8_t>&> OnMessage;
    engine::SharedEvent<const std::string&> OnError;
    engine::SharedEvent<WebSocketCloseCode> OnClose;
};

} // namespace net
