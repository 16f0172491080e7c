/*
 * Carries texts between game code and the WebSocket transport, scrambling them on the way out and
 * unscrambling them on the way in. Send logs a masked form, then scrambles a byte copy and passes
 * it on. Received bytes wait in m_queue until DispatchReceived takes the batch and raises each
 * text through MessageReceived, whose first listener is the router. Both directions share
 * m_cipher, so the order of its changes matters: Connect, a queued close, CheckClientVersion and
 * SetServerKey all act on it.
 */
#include "net/ServerConnection.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/text/Utf8Decoder.h"
#include "foundation/text/Utf8Text.h"
#include "net/LogExcerpt.h"
#include "net/SecretMasker.h"
#include "net/StoredVersionGate.h"
#include "net/WebSocketException.h"
#include "net/WebSocketFactory.h"

namespace net {

namespace {

// A missing config counts as an empty address. A WebSocketException is logged and becomes a null
// transport, which the methods below check for.
std::unique_ptr<IWebSocketTransport> MakeConfiguredTransport()
{
    const foundation::ClientConfig* config = foundation::ClientConfig::Current();
    try {
        return WebSocketFactory::Create(config ? config->serverAddress : std::string(),
            WebSocketFactory::ConfiguredOptions(config));
    } catch (const WebSocketException& exception) {
        engine::Debug::LogError(std::string(TextConstants::NoTransportLog) + exception.what());
        return nullptr;
    }
}

std::string Joined(std::string_view prefix, std::string_view text)
{
    std::string line;
    line.reserve(prefix.size() + text.size() + TextConstants::LogLineSuffix.size());
    line += prefix;
    line += text;
    line += TextConstants::LogLineSuffix;
    return line;
}

} // namespace

ServerConnection::ServerConnection(foundation::ILogSink& logSink)
    : ServerConnection(logSink, MakeConfiguredTransport())
{
}

ServerConnection::ServerConnection(foundation::ILogSink& logSink, std::unique_ptr<IWebSocketTransport> transport)
    : m_logSink(logSink)
    , m_transport(std::move(transport))
{
    // The router hears each text first, before the raw listeners.
    m_subscriptions += MessageReceived.Add([this](const std::string& text) { m_router.Route(text); });
    Subscribe();
}

void ServerConnection::Subscribe()
{
    if (!m_transport)
        return;
    m_subscriptions += m_transport->OnOpen.Add([this] { OnSocketOpen(); });
    m_subscriptions += m_transport->OnMessage.Add([this](const std::vector<std::uint8_t>& bytes) { OnSocketMessage(bytes); });
    m_subscriptions += m_transport->OnClose.Add([this](WebSocketCloseCode code) { OnSocketClose(code); });
    m_subscriptions += m_transport->OnError.Add([this](const std::string& text) { OnSocketError(text); });
}

void ServerConnection::Connect()
{
    // Both are cleared before connecting: the new connection must not start with the last one's
    // key, and its unrequested close has to raise Error even after an earlier Dispose.
    m_cipher.Reset();
    m_closeRequested = false;
    if (!m_transport) {
        engine::Debug::LogError(std::string(TextConstants::NoTransportLog) + std::string(TextConstants::NotOpen));
        return;
    }
    m_transport->Connect();
}

void ServerConnection::Send(std::string_view text)
{
    // Masking comes before all logging. The logs get the excerpt, Sent the whole masked text, and
    // both happen even without a transport.
    const std::string logged = SecretMasker::Mask(text);
    const std::string excerpt = LogExcerpt::Of(logged);
    foundation::DebugLogBuffer::Append(foundation::DebugLogTag::Sent, excerpt);
    m_logSink.Log(Joined(TextConstants::SentLogPrefix, excerpt));
    Sent.Raise(logged);
    if (!m_transport)
        return;
    try {
        // The cipher overwrites its input, so it works on a copy of the unmasked text.
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        m_cipher.ApplyInPlace(bytes);
        m_transport->Send(bytes);
    } catch (const std::exception& exception) {
        m_logSink.Log(std::string(TextConstants::SendFailedLog) + WebSocketErrors::Describe(exception));
        Error.Raise(exception.what());
    }
}

void ServerConnection::DispatchReceived()
{
    // The transport's callbacks run first, so that messages they deliver join the batch of this
    // same frame.
    if (m_transport)
        m_transport->DispatchMessageQueue();
    std::vector<Received> batch;
    {
        std::lock_guard lock(m_queueMutex);
        if (m_queue.empty())
            return;
        // The swap empties the queue under the lock, and the listeners then run without it.
        // Messages queued meanwhile wait for the next dispatch.
        batch.swap(m_queue);
    }
    for (Received& entry : batch)
        RaiseReceived(entry);
}

void ServerConnection::RaiseReceived(Received& entry)
{
    // With A, B, a close and C queued, A and B are unscrambled with the old key and C with the
    // default one.
    if (entry.resetsCipher) {
        m_cipher.Reset();
        return;
    }
    try {
        // A failure drops this message alone; the loop in DispatchReceived goes on with the next.
        m_cipher.ApplyInPlace(entry.bytes);
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string(TextConstants::SocketErrorLog) + exception.what());
        return;
    }
    const std::string text = foundation::Utf8Decoder::Decode(entry.bytes);
    m_logSink.Log(Joined(TextConstants::ReceivedLogPrefix, SecretMasker::ForLog(text)));
    MessageReceived.Raise(text);
}

void ServerConnection::Dispose()
{
    if (!m_transport || m_transport->State() == WebSocketState::Closed)
        return;
    // Set before Close, so that OnSocketClose finds it even if the close is reported during the
    // call.
    m_closeRequested = true;
    try {
        m_transport->Close(static_cast<int>(WebSocketCloseCode::NormalClosure), "");
    } catch (const WebSocketStateException&) {
        // Already closing: the close under way ends the connection.
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string(TextConstants::SocketErrorLog) + exception.what());
    }
}

void ServerConnection::CheckClientVersion(std::string_view version)
{
    if (!foundation::Utf8Text::IsNullOrWhiteSpace(version))
        StoredVersionGate::Store(version);
    // The cipher is updated even for a blank version, which is not stored.
    m_cipher.UpdateFromVersion(engine::Application::version(), version);
}

bool ServerConnection::IsConnecting() const
{
    if (!m_transport || m_open)
        return false;
    // Open counts as connecting here, because the transport can be open before OnSocketOpen has
    // run and set m_open.
    const WebSocketState state = m_transport->State();
    return state == WebSocketState::Connecting || state == WebSocketState::Open;
}

bool ServerConnection::IsAwaitingKey() const
{
    return m_cipher.IsAwaitingKey();
}

void ServerConnection::SetServerKey(std::string_view key)
{
    m_cipher.SetKey(key);
}

bool ServerConnection::IsClientNewerThanStored()
{
    return StoredVersionGate::IsClientNewerThanStored();
}

void ServerConnection::OnSocketOpen()
{
    engine::Debug::Log(TextConstants::SocketOpenedLog);
    // Set before Opened is raised, so its listeners already find IsOpen true.
    m_open = true;
    Opened.Raise();
}

// Only copies and queues the bytes, since the key may still change before their turn comes.
void ServerConnection::OnSocketMessage(const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(Received{bytes, false});
}

// A TLS failure raises its notice even when Dispose asked for the close; other codes raise one
// only when it did not. m_open is cleared first, so listeners of Error find IsOpen false.
void ServerConnection::OnSocketClose(WebSocketCloseCode code)
{
    engine::Debug::Log(std::string(TextConstants::SocketClosedLog) + WebSocketCloseCodes::Name(code));
    m_open = false;
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back(Received{{}, true});
    }
    // The player hears of every end the client did not ask for (a failed connect, the server
    // going away, a refused message) at once, whatever its code.
    if (code == WebSocketCloseCode::TlsHandshakeFailure)
        Error.Raise(std::string(TextConstants::TlsFailureNotice));
    else if (!m_closeRequested)
        Error.Raise(std::string(TextConstants::ConnectionClosedNotice));
}

// Only logs; Error is raised by Send and OnSocketClose.
void ServerConnection::OnSocketError(const std::string& text)
{
    engine::Debug::LogError(std::string(TextConstants::SocketErrorLog) + text);
}

} // namespace net
