#include "tests/support/FakeGameServer.h"

#include "foundation/settings/TextConstantsSettings.h"
#include "net/TextConstantsNet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <map>
#include <thread>

namespace support {

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// The type member of a JSON object text; empty for anything else.
std::string TypeOf(const std::string& text)
{
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return {};
    const auto type = json.find(TextConstants::MemberType);
    if (type == json.end() || !type->is_string())
        return {};
    std::string key = type->get<std::string>();
    // An envelope is scripted by its payload's sub-command: "type/name".
    const auto payload = json.find(TextConstants::MemberPayload);
    if (payload != json.end() && payload->is_object()) {
        const auto name = payload->find(TextConstants::MemberSubCommand);
        if (name != payload->end() && name->is_string()) {
            key += FakeGameServer::SubCommandSeparator;
            key += name->get<std::string>();
        }
    }
    return key;
}

} // namespace

void Scramble(std::span<std::uint8_t> bytes, std::string_view keyText)
{
    if (keyText.empty())
        return;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<std::uint8_t>(keyText[i % keyText.size()]);
}

bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pump();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

FakeGameServer::Peer::Peer(WebSocketTestServer::Session& session, std::string keyText)
    : m_session(session)
    , m_keyText(std::move(keyText))
{
}

void FakeGameServer::Peer::Send(std::string_view text)
{
    SendBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void FakeGameServer::Peer::SendBytes(std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint8_t> scrambled(bytes.begin(), bytes.end());
    // Under the lock, so that a key switch on another thread falls wholly before or after.
    std::lock_guard lock(m_mutex);
    Scramble(scrambled, m_keyText);
    m_session.SendBinary(scrambled);
}

void FakeGameServer::Peer::SendFragmented(std::string_view text, std::size_t frameBytes)
{
    std::vector<std::uint8_t> scrambled = Bytes(text);
    std::lock_guard lock(m_mutex);
    Scramble(scrambled, m_keyText);
    m_session.SendFragmented(scrambled, frameBytes, true);
}

void FakeGameServer::Peer::SwitchKey(std::string keyText)
{
    std::lock_guard lock(m_mutex);
    m_keyText = std::move(keyText);
}

void FakeGameServer::Peer::Close(int status, std::string_view reason)
{
    m_session.Close(status, reason);
}

void FakeGameServer::Peer::CloseWithoutStatus()
{
    m_session.CloseWithoutStatus();
}

void FakeGameServer::Peer::Drop()
{
    m_session.Drop();
}

std::string FakeGameServer::Peer::Unscramble(std::vector<std::uint8_t> bytes)
{
    {
        std::lock_guard lock(m_mutex);
        Scramble(bytes, m_keyText);
    }
    return std::string(bytes.begin(), bytes.end());
}

FakeGameServer::Script& FakeGameServer::Script::NextTurn()
{
    m_turnStarts.push_back(m_steps.size());
    return *this;
}

std::vector<std::function<void(FakeGameServer::Peer&)>> FakeGameServer::Script::TakeTurn()
{
    const std::size_t turn = std::min(m_played++, m_turnStarts.size());
    const std::size_t begin = turn == 0 ? 0 : m_turnStarts[turn - 1];
    const std::size_t end = turn < m_turnStarts.size() ? m_turnStarts[turn] : m_steps.size();
    return {m_steps.begin() + static_cast<std::ptrdiff_t>(begin), m_steps.begin() + static_cast<std::ptrdiff_t>(end)};
}

FakeGameServer::Script& FakeGameServer::Script::Reply(std::string text)
{
    m_steps.push_back([text = std::move(text)](Peer& peer) { peer.Send(text); });
    return *this;
}

FakeGameServer::Script& FakeGameServer::Script::SwitchKey(std::string keyText)
{
    m_steps.push_back([keyText = std::move(keyText)](Peer& peer) { peer.SwitchKey(keyText); });
    return *this;
}

FakeGameServer::Script& FakeGameServer::Script::Close(int status, std::string reason)
{
    m_steps.push_back([status, reason = std::move(reason)](Peer& peer) { peer.Close(status, reason); });
    return *this;
}

FakeGameServer::Script& FakeGameServer::Script::Drop()
{
    m_steps.push_back([](Peer& peer) { peer.Drop(); });
    return *this;
}

class FakeGameServer::Impl {
public:
    explicit Impl(Options options)
        : m_options(std::move(options))
        , m_server(ServerOptions())
    {
    }

    const Options& GetOptions() const { return m_options; }
    WebSocketTestServer& Server() { return m_server; }
    const WebSocketTestServer& Server() const { return m_server; }

    Script& On(std::string_view type)
    {
        std::lock_guard lock(m_mutex);
        return m_scripts[std::string(type)];
    }

    void SetHandler(MessageHandler handler)
    {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }

    std::vector<std::string> Texts() const
    {
        std::lock_guard lock(m_mutex);
        return m_texts;
    }

    bool WaitForTexts(std::size_t count, std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_texts.size() >= count; });
    }

    bool WaitForPeers(std::size_t count, std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_peers.size() >= count; });
    }

    Peer* PeerAt(std::size_t index) const
    {
        std::lock_guard lock(m_mutex);
        return index < m_peers.size() ? m_peers[index].get() : nullptr;
    }

    Peer* Latest() const
    {
        std::lock_guard lock(m_mutex);
        return m_peers.empty() ? nullptr : m_peers.back().get();
    }

private:
    WebSocketTestServer::Options ServerOptions()
    {
        WebSocketTestServer::Options options;
        options.certificate = m_options.certificate;
        options.handshake = m_options.handshake;
        options.onConnect = [this](WebSocketTestServer::Session& session) { OnConnect(session); };
        options.onMessage = [this](WebSocketTestServer::Session& session, const WebSocketTestServer::Message& message) {
            OnMessage(session, message);
        };
        return options;
    }

    void OnConnect(WebSocketTestServer::Session& session)
    {
        {
            std::lock_guard lock(m_mutex);
            m_peers.push_back(std::unique_ptr<Peer>(new Peer(session, m_options.keyText)));
            m_peerOf[&session] = m_peers.back().get();
        }
        m_changed.notify_all();
    }

    void OnMessage(WebSocketTestServer::Session& session, const WebSocketTestServer::Message& message)
    {
        Peer* peer = nullptr;
        {
            std::lock_guard lock(m_mutex);
            peer = m_peerOf.at(&session);
        }
        const std::string text = peer->Unscramble(message.data);
        std::vector<std::function<void(Peer&)>> steps;
        MessageHandler handler;
        {
            std::lock_guard lock(m_mutex);
            m_texts.push_back(text);
            const auto script = m_scripts.find(TypeOf(text));
            if (script != m_scripts.end())
                steps = script->second.TakeTurn();
            handler = m_handler;
        }
        m_changed.notify_all();
        for (const auto& step : steps)
            step(*peer);
        if (handler)
            handler(*peer, text);
    }

    const Options m_options;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, Script> m_scripts;
    MessageHandler m_handler;
    std::vector<std::string> m_texts;
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::map<const WebSocketTestServer::Session*, Peer*> m_peerOf;
    // Last, so that its thread stops before the members its handlers reach go.
    WebSocketTestServer m_server;
};

FakeGameServer::FakeGameServer()
    : FakeGameServer(Options{})
{
}

FakeGameServer::FakeGameServer(Options options)
    : m_impl(std::make_unique<Impl>(std::move(options)))
{
}

FakeGameServer::~FakeGameServer() = default;

FakeGameServer::Script& FakeGameServer::On(std::string_view type)
{
    return m_impl->On(type);
}

void FakeGameServer::OnMessage(MessageHandler handler)
{
    m_impl->SetHandler(std::move(handler));
}

std::string FakeGameServer::Url() const
{
    return m_impl->Server().Url();
}

const std::string& FakeGameServer::KeyText() const
{
    return m_impl->GetOptions().keyText;
}

std::string FakeGameServer::ClientConfigText() const
{
    nlohmann::json config;
    config[TextConstants::ConfigServerAddressMember] = Url();
    config[TextConstants::ConfigScramblingKeyMember] = KeyText();
    return config.dump();
}

std::vector<std::string> FakeGameServer::ReceivedTexts() const
{
    return m_impl->Texts();
}

bool FakeGameServer::WaitForTexts(std::size_t count, std::chrono::milliseconds timeout) const
{
    return m_impl->WaitForTexts(count, timeout);
}

std::vector<WebSocketTestServer::Message> FakeGameServer::ReceivedRaw() const
{
    return m_impl->Server().Received();
}

std::vector<WebSocketTestServer::CloseFrame> FakeGameServer::ReceivedCloses() const
{
    return m_impl->Server().ReceivedCloses();
}

bool FakeGameServer::WaitForCloses(std::size_t count, std::chrono::milliseconds timeout) const
{
    return m_impl->Server().WaitForCloses(count, timeout);
}

bool FakeGameServer::WaitForConnections(std::size_t count, std::chrono::milliseconds timeout) const
{
    return m_impl->WaitForPeers(count, timeout);
}

FakeGameServer::Peer* FakeGameServer::PeerAt(std::size_t index) const
{
    return m_impl->PeerAt(index);
}

FakeGameServer::Peer* FakeGameServer::Latest() const
{
    return m_impl->Latest();
}

} // namespace support
