#pragma once

#include "engine/di/Lifecycle.h"
#include "foundation/GuardedEvent.h"
#include "foundation/logging/ILogSink.h"
#include "net/IWebSocketTransport.h"
#include "net/MessageCipher.h"
#include "net/MessageRouter.h"
#include "net/TextConstantsConnection.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// The client's one connection to the game server. Game code sends JSON texts with Send and hears
// the server through MessageReceived, raised once per received text on the main thread during
// DispatchReceived, which the container's tick calls once per frame. Under it lie the transport and
// the scrambling.
//
// The server address and the default scrambling key come from ClientConfig::Current, which is
// loaded before the connection is built.
//
// Every event is raised on the main thread with the WebSocketTransport. A listener that throws is
// logged; the other listeners, and the later messages of the frame, still receive theirs.
// The container ticks it (the pump) every frame and disposes it at tear-down.
class ServerConnection final : public engine::ITickable, public engine::IDisposable {
public:
    // Makes the transport for the configured server address. Without an address there is no
    // transport: the failure is logged, and texts sent are logged and dropped.
    explicit ServerConnection(foundation::ILogSink& logSink);
    // Over the given transport (null for none).
    ServerConnection(foundation::ILogSink& logSink, std::unique_ptr<IWebSocketTransport> transport);
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Resets the scrambling to the default key, then starts connecting. The transport's refusal
    // while connecting or open (WebSocketStateException) reaches the caller.
    void Connect();
    // Logs the text, raises Sent, then scrambles it and hands it to the transport as one binary
    // message; it never waits for the network. Never throws: a refusal (the connection is not
    // open) is logged to the sink and raised as Error. Where
    // the text is logged and in Sent, a login request's password and code are masked; the bytes
    // on the wire are the text itself.
    void Send(std::string_view text);
    // The per-frame pump: runs the transport's queued callbacks, then unscrambles, decodes and
    // raises the received messages one by one, oldest first. Each is unscrambled just before it
    // is raised, with the key in force then, so a key that a listener switches on the login reply
    // already serves the next message of the same frame.
    void DispatchReceived();
    void Tick() override { DispatchReceived(); }
    // Closes with 1000 unless closed; a refusal while closing is ignored. The close it asks for
    // raises no Error.
    void Dispose() override;
    // Opened has been raised and no close has come since: a text sent now goes to the server.
    bool IsOpen() const { return m_open; }
    // A connect is under way and has not been reported open yet.
    bool IsConnecting() const;

    // The version text of the server's login reply: a non-blank one is stored, and the cipher
    // starts awaiting the server's key when the client is newer than it (else it is reset).
    void CheckClientVersion(std::string_view version);
    bool IsAwaitingKey() const;
    void SetServerKey(std::string_view key);
    // The running client's version is newer than the stored version.
    static bool IsClientNewerThanStored();

    foundation::GuardedEvent<> Opened{TextConstants::OpenedEventName};
    foundation::GuardedEvent<const std::string&> MessageReceived{TextConstants::MessageReceivedEventName};
    // The text about to be sent, as logged (secrets masked).
    foundation::GuardedEvent<const std::string&> Sent{TextConstants::SentEventName};
    foundation::GuardedEvent<const std::string&> Error{TextConstants::ErrorEventName};

    // The received texts, parsed once, for the handlers of one message type (On) or of every
    // message (OnAny); MessageReceived keeps the raw text for the traffic loggers. A handler that
    // throws is logged like a MessageReceived listener, and the others still run.
    engine::Subscription On(std::string_view type, MessageRouter::Handler handler)
    {
        return m_router.On(type, std::move(handler));
    }
    engine::Subscription OnAny(MessageRouter::Handler handler) { return m_router.OnAny(std::move(handler)); }
    // The texts that are not server messages, with the reason.
    engine::Subscription OnUnreadable(MessageRouter::UnreadableHandler handler)
    {
        return m_router.OnUnreadable(std::move(handler));
    }

private:
    // A received message still scrambled, or the point where a close resets the cipher: the
    // reset waits for the messages before it, which the old key still has to unscramble.
    struct Received {
        std::vector<std::uint8_t> bytes;
        bool resetsCipher = false;
    };

    void Subscribe();
    void OnSocketOpen();
    void OnSocketMessage(const std::vector<std::uint8_t>& bytes);
    void OnSocketClose(WebSocketCloseCode code);
    void OnSocketError(const std::string& text);
    void RaiseReceived(Received& entry);

    foundation::ILogSink& m_logSink;
    MessageRouter m_router{TextConstants::MessageReceivedEventName};
    MessageCipher m_cipher;
    // Guards the receive queue only: a transport may deliver from its own thread.
    std::mutex m_queueMutex;
    std::vector<Received> m_queue;
    // Dispose asked for the close under way; every other close is news to the player.
    bool m_closeRequested = false;
    bool m_open = false;
    // Last, so that it goes first: its threads end before the members they reach.
    std::unique_ptr<IWebSocketTransport> m_transport;
    engine::Subscriptions m_subscriptions;
};

} // namespace net
