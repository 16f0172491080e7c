#include "net/WebSocketTransport.h"

#include "engine/core/Log.h"
#include "engine/web/WebSocketClient.h"
#include "foundation/text/Utf8Text.h"
#include "net/TextConstantsConnection.h"
#include "net/WebSocketException.h"

#include <system_error>
#include <utility>

namespace net {

namespace {

constexpr std::size_t kReceiveBufferBytes = 8192;
constexpr int kNoStatusReceived = 1005;

} // namespace

WebSocketTransport::WebSocketTransport(std::string url)
    : WebSocketTransport(std::move(url), Options{})
{
}

WebSocketTransport::WebSocketTransport(std::string url, Options options)
    : m_url(std::move(url))
    , m_options(std::move(options))
{
    if (foundation::Utf8Text::IsNullOrWhiteSpace(m_url))
        throw WebSocketArgumentException(std::string(TextConstants::EmptyServerAddress));
}

WebSocketTransport::~WebSocketTransport()
{
    std::optional<engine::CancellationSource> source;
    {
        std::lock_guard lock(m_stateMutex);
        source = m_cancellation;
        ++m_generation; // no worker changes the state of a transport that is going away
    }
    if (source)
        source->Cancel();
    for (Worker& worker : m_workers)
        worker.thread.join();
}

int WebSocketTransport::ToCloseStatus(int code)
{
    const bool sendable = (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014)
        || (code >= 3000 && code <= 4999);
    return sendable ? code : static_cast<int>(WebSocketCloseCode::NormalClosure);
}

void WebSocketTransport::Connect()
{
    std::optional<engine::CancellationSource> previous;
    engine::CancellationSource source;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_stateMutex);
        if (m_state == WebSocketState::Connecting || m_state == WebSocketState::Open)
            throw WebSocketStateException(std::string(TextConstants::AlreadyConnected));
        m_state = WebSocketState::Connecting;
        // The old connection's workers keep their own socket; they no longer change this state.
        m_socket.reset();
        generation = ++m_generation;
        previous = std::exchange(m_cancellation, source);
    }
    if (previous)
        previous->Cancel();
    try {
        StartWorker([this, generation, token = source.Token()] { RunConnect(generation, token); });
    } catch (const std::system_error& error) {
        engine::WebSocketResult failure;
        failure.error = engine::WebSocketError::ConnectFailed;
        failure.errorText = std::string(TextConstants::TransportWorkerFailed) + error.what();
        FailConnection(generation, failure);
    }
}

void WebSocketTransport::RunConnect(std::uint64_t generation, engine::CancellationToken token)
{
    engine::WebSocketClient::Options clientOptions;
    clientOptions.extraCaPem = m_options.extraCaPem;
    // A message is never cut: one above the limit fails the connection with 1009.
    clientOptions.maxMessageBytes = m_options.maxMessageBytes;
    clientOptions.lingerTimeout = m_options.closeTimeout;
    auto socket = std::make_shared<engine::WebSocketClient>(std::move(clientOptions));

    engine::WebSocketResult connected = socket->Connect(m_url, m_options.connectTimeout, token);
    std::optional<engine::WebSocketResult> failure;
    if (connected.Succeeded()) {
        {
            std::lock_guard lock(m_stateMutex);
            if (generation == m_generation) {
                m_socket = socket;
                m_state = WebSocketState::Open;
            }
        }
        Enqueue([this] { OnOpen.Raise(); });
        failure = ReceiveLoop(socket, generation, token);
    } else {
        failure = std::move(connected);
    }
    const bool cancelled = token.IsCancellationRequested() || (failure && failure->error == engine::WebSocketError::Cancelled);
    if (failure && !cancelled)
        FailConnection(generation, *failure);
    ReleaseSocket(socket, generation);
}

std::optional<engine::WebSocketResult> WebSocketTransport::ReceiveLoop(const Socket& socket,
    std::uint64_t generation, const engine::CancellationToken& token)
{
    std::vector<std::uint8_t> message;
    std::vector<std::uint8_t> buffer(kReceiveBufferBytes);
    while (socket->State() == engine::WebSocketState::Open && !token.IsCancellationRequested()) {
        engine::ReceiveResult received = socket->Receive(buffer, token);
        if (!received.Succeeded())
            return received;
        if (received.messageType == engine::WebSocketMessageType::Close) {
            // The engine reports a close frame without status as 1005, which no frame may carry.
            const bool hasStatus = received.closeStatus && *received.closeStatus != kNoStatusReceived;
            const WebSocketCloseCode code
                = hasStatus ? WebSocketCloseCodes::Parse(*received.closeStatus) : WebSocketCloseCode::NormalClosure;
            SetState(generation, WebSocketState::Closed);
            Enqueue([this, code] { OnClose.Raise(code); });
            return std::nullopt;
        }
        message.insert(message.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(received.count));
        if (received.endOfMessage) {
            Enqueue([this, whole = std::move(message)] { OnMessage.Raise(whole); });
            message = {};
        }
    }
    return std::nullopt;
}

void WebSocketTransport::FailConnection(std::uint64_t generation, const engine::WebSocketResult& failure)
{
    const WebSocketCloseCode code = WebSocketCloseCodes::FromFailure(failure);
    SetState(generation, WebSocketState::Closed);
    Enqueue([this, text = failure.errorText, code] {
        OnError.Raise(text);
        OnClose.Raise(code);
    });
}

void WebSocketTransport::Close(int code, std::string_view reason)
{
    Socket socket;
    std::optional<engine::CancellationSource> source;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_stateMutex);
        if (m_state == WebSocketState::Closing)
            throw WebSocketStateException(std::string(TextConstants::AlreadyClosing));
        if (m_state == WebSocketState::Closed)
            throw WebSocketStateException(std::string(TextConstants::AlreadyClosed));
        if (!m_socket) {
            // The connect goes on and may still open the connection.
            m_state = WebSocketState::Closed;
            return;
        }
        m_state = WebSocketState::Closing;
        socket = m_socket;
        source = m_cancellation;
        generation = m_generation;
    }
    StartWorker([this, socket = std::move(socket), generation, source = std::move(source).value_or(engine::CancellationSource()),
                    code, reason = std::string(reason)]() mutable {
        RunClose(std::move(socket), generation, std::move(source), code, std::move(reason));
    });
}

void WebSocketTransport::RunClose(Socket socket, std::uint64_t generation, engine::CancellationSource source,
    int code, std::string reason)
{
    if (socket->State() == engine::WebSocketState::Open) {
        engine::WebSocketResult closed = socket->Close(ToCloseStatus(code), reason, m_options.closeTimeout, source.Token());
        if (!closed.Succeeded())
            Enqueue([this, text = closed.errorText] { OnError.Raise(text); });
    }
    source.Cancel(); // ends the receive loop
    SetState(generation, WebSocketState::Closed);
    Enqueue([this, code] { OnClose.Raise(static_cast<WebSocketCloseCode>(code)); });
    ReleaseSocket(socket, generation);
}

void WebSocketTransport::Send(std::span<const std::uint8_t> data)
{
    Socket socket;
    {
        std::lock_guard lock(m_stateMutex);
        if (m_state != WebSocketState::Open || !m_socket)
            throw WebSocketStateException(std::string(TextConstants::NotOpen));
        socket = m_socket;
    }
    // The network thread writes it; the main thread never waits on a peer.
    engine::WebSocketResult queued = socket->SendQueued(std::vector<std::uint8_t>(data.begin(), data.end()),
        engine::WebSocketMessageType::Binary, [](const engine::WebSocketResult& sent) {
            if (!sent.Succeeded())
                engine::Debug::LogWarning(std::string(TextConstants::SendFailed) + " " + sent.errorText);
        });
    // The engine's socket may end a moment before this state learns of it.
    if (queued.error == engine::WebSocketError::InvalidState)
        throw WebSocketStateException(std::string(TextConstants::NotOpen));
    if (!queued.Succeeded()) {
        throw WebSocketFailureException(std::string(TextConstants::SendFailed),
            std::make_exception_ptr(std::runtime_error(queued.errorText)));
    }
}

WebSocketState WebSocketTransport::State() const
{
    std::lock_guard lock(m_stateMutex);
    return m_state;
}

void WebSocketTransport::DispatchMessageQueue()
{
    std::deque<std::function<void()>> snapshot;
    {
        std::lock_guard lock(m_queueMutex);
        snapshot.swap(m_queue);
    }
    for (std::function<void()>& callback : snapshot) {
        try {
            callback();
        } catch (const std::exception& exception) {
            engine::Debug::LogError(std::string(TextConstants::TransportCallbackThrew) + exception.what());
        }
    }
}

std::size_t WebSocketTransport::PendingCallbacks() const
{
    std::lock_guard lock(m_queueMutex);
    return m_queue.size();
}

void WebSocketTransport::SetState(std::uint64_t generation, WebSocketState state)
{
    std::lock_guard lock(m_stateMutex);
    if (generation == m_generation)
        m_state = state;
}

void WebSocketTransport::ReleaseSocket(const Socket& socket, std::uint64_t generation)
{
    // Dropped outside the lock; the engine client itself goes with the last worker that holds it.
    Socket released;
    std::lock_guard lock(m_stateMutex);
    if (generation != m_generation)
        return;
    if (m_socket == socket)
        released = std::exchange(m_socket, nullptr);
    m_state = WebSocketState::Closed;
}

void WebSocketTransport::Enqueue(std::function<void()> callback)
{
    if (!callback)
        return;
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(callback));
}

void WebSocketTransport::StartWorker(std::function<void()> work)
{
    std::erase_if(m_workers, [](Worker& worker) {
        if (!worker.done->load())
            return false;
        worker.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), done] {
        work();
        done->store(true);
    });
    m_workers.push_back(Worker{std::move(thread), std::move(done)});
}

} // namespace net
