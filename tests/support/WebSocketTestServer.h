#pragma once

#include "tests/support/TestCertificate.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// A WebSocket server on 127.0.0.1 with an ephemeral port, running on its own thread. It accepts
// any number of connections, records what they receive, and lets a test script each connection
// through the handlers and the Session calls. The accessors are thread-safe.
class WebSocketTestServer {
public:
    struct Message {
        std::vector<std::uint8_t> data;
        bool binary = true;

        std::string Text() const { return std::string(data.begin(), data.end()); }
    };

    // A close frame received from a client; no status when the frame carried none.
    struct CloseFrame {
        std::optional<int> status;
        std::string reason;
    };

    // One accepted connection. Calls are thread-safe and take effect in call order on the
    // server's thread, after the frames queued before them.
    class Session {
    public:
        virtual ~Session() = default;
        virtual void SendBinary(std::span<const std::uint8_t> data) = 0;
        virtual void SendText(std::string_view text) = 0;
        // One message in frames of at most frameBytes bytes each.
        virtual void SendFragmented(std::span<const std::uint8_t> data, std::size_t frameBytes, bool binary) = 0;
        // Starts the close handshake with a status and reason.
        virtual void Close(int status, std::string_view reason) = 0;
        virtual void CloseWithoutStatus() = 0;
        // Closes the TCP connection without a close frame (and, over TLS, without close_notify).
        virtual void Drop() = 0;
        // The path and query of the upgrade request.
        virtual const std::string& Target() const = 0;
    };

    using MessageHandler = std::function<void(Session&, const Message&)>;
    using ConnectHandler = std::function<void(Session&)>;

    enum class Handshake {
        Accept,
        Refuse, // answers the upgrade with HTTP 403
        Stall,  // accepts the TCP connection and then never reads or writes
    };

    struct Options {
        // TLS (wss://) with this certificate when set.
        std::optional<TestCertificate> certificate;
        Handshake handshake = Handshake::Accept;
        // False: the server never reads after the upgrade, so a client's close is never answered.
        bool readMessages = true;
        // Run on the server's thread: after the upgrade, and for each whole received message.
        ConnectHandler onConnect;
        MessageHandler onMessage;
    };

    // Sends every message back with its type.
    static MessageHandler Echo();

    WebSocketTestServer();
    explicit WebSocketTestServer(Options options);
    ~WebSocketTestServer();
    WebSocketTestServer(const WebSocketTestServer&) = delete;
    WebSocketTestServer& operator=(const WebSocketTestServer&) = delete;

    std::uint16_t Port() const;
    // "ws://host:port/target", or wss:// with TLS. The target starts with '/'.
    std::string Url(std::string_view target = "/", std::string_view host = "127.0.0.1") const;

    std::vector<Message> Received() const;
    std::vector<CloseFrame> ReceivedCloses() const;
    // The n-th accepted connection (from 0), once it has been upgraded; null before.
    std::shared_ptr<Session> SessionAt(std::size_t index) const;

    // Each waits until the count is reached and says whether it was, within the time-out.
    bool WaitForMessages(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool WaitForCloses(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool WaitForSessions(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // A port on 127.0.0.1 that nothing listens on (bound once, then released).
    static std::uint16_t ClosedPort();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace support
