#include "net/WebSocketClientAdapter.h"

#include "engine/core/Log.h"
#include "engine/web/WebSocketClient.h"
#include "net/TextConstantsConnection.h"
#include "net/WebSocketException.h"

#include <limits>
#include <optional>
#include <system_error>

namespace net {

namespace {

// Handlers run on the receive thread, where nobody could catch what they throw.
template<typename Raise>
void RaiseGuarded(Raise&& raise)
{
    try {
        raise();
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string(TextConstants::TransportCallbackThrew) + exception.what());
    }
}

std::exception_ptr EngineFailure(const engine::WebSocketResult& result)
{
    return std::make_exception_ptr(std::runtime_error(result.errorText));
}

} // namespace

WebSocketClientAdapter::WebSocketClientAdapter(std::string url, TransportOptions options)
    : m_url(std::move(url))
    , m_options(std::move(options))
{
}

WebSocketClientAdapter::~WebSocketClientAdapter()
{
    Stop();
}

void WebSocketClientAdapter::Stop()
{
    if (Client client = CurrentClient())
        client->Abort();
    if (m_thread.joinable())
        m_thread.join();
}

WebSocketClientAdapter::Client WebSocketClientAdapter::CurrentClient() const
{
    std::lock_guard lock(m_mutex);
    return m_client;
}

void WebSocketClientAdapter::Connect()
{
    const WebSocketState state = State();
    if (state == WebSocketState::Open || state == WebSocketState::Closing)
        throw WebSocketStateException(std::string(TextConstants::AdapterConnectRefused));
    Stop();
    engine::WebSocketClient::Options clientOptions;
    clientOptions.extraCaPem = m_options.extraCaPem;
    clientOptions.maxMessageBytes = 0;
    auto client = std::make_shared<engine::WebSocketClient>(std::move(clientOptions));
    {
        std::lock_guard lock(m_mutex);
        m_client = client;
    }
    try {
        m_thread = std::thread([this, client] { Run(client); });
    } catch (const std::system_error& error) {
        throw WebSocketFailureException(std::string(TextConstants::AdapterConnectFailed),
            std::make_exception_ptr(error));
    }
}

void WebSocketClientAdapter::Run(const Client& client)
{
    engine::WebSocketResult connected = client->Connect(m_url, m_options.connectTimeout);
    if (!connected.Succeeded()) {
        if (connected.error != engine::WebSocketError::Cancelled) {
            RaiseGuarded([&] { OnError.Raise(connected.errorText); });
            RaiseGuarded([&] { OnClose.Raise(WebSocketCloseCodes::FromFailure(connected)); });
        }
        return;
    }
    RaiseGuarded([&] { OnOpen.Raise(); });
    for (;;) {
        engine::ReceiveWholeResult received = client->ReceiveWhole(std::numeric_limits<std::size_t>::max());
        if (!received.Succeeded()) {
            // Our own Close may finish the handshake before this thread is back in a receive:
            // the connection then ended cleanly with the peer's echoed code.
            const std::optional<int> echoed = client->CloseStatus();
            if (received.error == engine::WebSocketError::InvalidState && echoed) {
                RaiseGuarded([&] { OnClose.Raise(WebSocketCloseCodes::Parse(*echoed)); });
                return;
            }
            if (received.error != engine::WebSocketError::Cancelled) {
                RaiseGuarded([&] { OnError.Raise(received.errorText); });
                RaiseGuarded([&] { OnClose.Raise(WebSocketCloseCodes::FromFailure(received)); });
            }
            return;
        }
        if (received.messageType == engine::WebSocketMessageType::Close) {
            const int status = received.closeStatus.value_or(static_cast<int>(WebSocketCloseCode::NoStatusReceived));
            RaiseGuarded([&] { OnClose.Raise(WebSocketCloseCodes::Parse(status)); });
            return;
        }
        if (!received.data.empty())
            RaiseGuarded([&] { OnMessage.Raise(received.data); });
    }
}

void WebSocketClientAdapter::Close(int code, std::string_view reason)
{
    const WebSocketState state = State();
    if (state == WebSocketState::Closing)
        throw WebSocketStateException(std::string(TextConstants::AlreadyClosing));
    if (state == WebSocketState::Closed)
        throw WebSocketStateException(std::string(TextConstants::AlreadyClosed));
    const Client client = CurrentClient();
    engine::WebSocketResult closed = client->Close(code, std::string(reason), m_options.closeTimeout);
    if (!closed.Succeeded())
        throw WebSocketFailureException(std::string(TextConstants::AdapterCloseFailed), EngineFailure(closed));
}

void WebSocketClientAdapter::Send(std::span<const std::uint8_t> data)
{
    const Client client = CurrentClient();
    if (!client || client->State() != engine::WebSocketState::Open)
        throw WebSocketStateException(std::string(TextConstants::NotOpen));
    engine::WebSocketResult sent = client->Send(data, engine::WebSocketMessageType::Binary);
    if (!sent.Succeeded())
        throw WebSocketFailureException(std::string(TextConstants::SendFailed), EngineFailure(sent));
}

WebSocketState WebSocketClientAdapter::State() const
{
    const Client client = CurrentClient();
    switch (client ? client->State() : engine::WebSocketState::Closed) {
    case engine::WebSocketState::None: // made by Connect; its thread has not started connecting yet
    case engine::WebSocketState::Connecting:
        return WebSocketState::Connecting;
    case engine::WebSocketState::Open:
        return WebSocketState::Open;
    case engine::WebSocketState::Closing:
        return WebSocketState::Closing;
    default:
        return WebSocketState::Closed;
    }
}

} // namespace net
