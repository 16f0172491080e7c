#pragma once

#include "tests/support/WebSocketTestServer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// XORs the bytes in place with the key text's bytes, repeated from the first byte: the game's
// scrambling, written here on its own so that the client's cipher is checked against it.
void Scramble(std::span<std::uint8_t> bytes, std::string_view keyText);

// Calls pump until done() holds or the time-out passes; says whether done() held. Tests drive the
// client's per-frame pump with it.
bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
    std::chrono::milliseconds timeout = std::chrono::seconds(5));

// A game server on loopback for integration tests: every message is a binary frame of JSON text
// scrambled with the connection's key, which starts as the configured key on every connection
// and may be switched. A test scripts it by message type (On), with a handler for every message
// (OnMessage), or by pushing to a connection (PeerAt, Latest). All calls are thread-safe.
class FakeGameServer {
    class Impl;

public:
    struct Options {
        // The default key of every connection; the client's configuration record carries the same.
        std::string keyText = "fake-server-key";
        // TLS (wss://) with this certificate when set.
        std::optional<TestCertificate> certificate;
        WebSocketTestServer::Handshake handshake = WebSocketTestServer::Handshake::Accept;
    };

    // One client connection. Each call takes effect in call order, after the frames before it.
    // Valid while the server lives.
    class Peer {
    public:
        // Scrambles with the key in force now and sends one binary frame.
        void Send(std::string_view text);
        // Any bytes (invalid UTF-8, say), scrambled the same way.
        void SendBytes(std::span<const std::uint8_t> bytes);
        // One message in frames of at most frameBytes bytes.
        void SendFragmented(std::string_view text, std::size_t frameBytes);
        // The key for everything sent and received from now on.
        void SwitchKey(std::string keyText);
        void Close(int status, std::string_view reason = {});
        void CloseWithoutStatus();
        // Ends the TCP connection without a close frame.
        void Drop();

    private:
        friend class FakeGameServer;
        friend class FakeGameServer::Impl;
        explicit Peer(WebSocketTestServer::Session& session, std::string keyText);
        std::string Unscramble(std::vector<std::uint8_t> bytes);

        WebSocketTestServer::Session& m_session;
        mutable std::mutex m_mutex;
        std::string m_keyText;
    };

    // The steps run, in order, when a message of one type arrives. NextTurn splits them into
    // turns: the n-th message of the type runs the n-th turn, and the last turn runs again for
    // every message after it.
    class Script {
    public:
        Script& Reply(std::string text);
        Script& SwitchKey(std::string keyText);
        Script& Close(int status, std::string reason = {});
        Script& Drop();
        Script& NextTurn();

    private:
        friend class FakeGameServer;
        friend class FakeGameServer::Impl;
        // The steps of the turn this message plays; counts the message.
        std::vector<std::function<void(Peer&)>> TakeTurn();

        std::vector<std::function<void(Peer&)>> m_steps;
        // Where each turn after the first begins in m_steps.
        std::vector<std::size_t> m_turnStarts;
        std::size_t m_played = 0;
    };

    using MessageHandler = std::function<void(Peer&, const std::string& text)>;

    FakeGameServer();
    explicit FakeGameServer(Options options);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // Joins a message's type and its payload's sub-command in a script's type.
    static constexpr std::string_view SubCommandSeparator = "/";

    // The script for messages whose type member equals the type; made on first use. A message
    // whose payload names a sub-command is scripted by "type/sub-command" instead (see
    // SubCommandSeparator). Set scripts up before the client sends.
    Script& On(std::string_view type);
    // Called for every message after its type's script, on the server's thread.
    void OnMessage(MessageHandler handler);

    std::string Url() const;
    const std::string& KeyText() const;
    // The client configuration record (JSON) that points at this server with its key.
    std::string ClientConfigText() const;

    // The texts received from all connections, unscrambled, in arrival order.
    std::vector<std::string> ReceivedTexts() const;
    bool WaitForTexts(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // The messages as they came over the wire: scrambled, with their frame type.
    std::vector<WebSocketTestServer::Message> ReceivedRaw() const;
    std::vector<WebSocketTestServer::CloseFrame> ReceivedCloses() const;
    bool WaitForCloses(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    bool WaitForConnections(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // The n-th connection (from 0); null before it is made.
    Peer* PeerAt(std::size_t index) const;
    // The newest connection; null before the first.
    Peer* Latest() const;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace support
