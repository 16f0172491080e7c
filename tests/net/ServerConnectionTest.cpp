#include "net/ServerConnection.h"
#include "engine/core/Subscription.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "net/MessageCipher.h"
#include "net/StoredVersionGate.h"

#include "tests/net/FakeTransport.h"
#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using net::ServerConnection;
using net::WebSocketCloseCode;
using nettest::FakeTransport;

constexpr const char* kDefaultKey = "default-key";
constexpr const char* kServerKey = "server-key";

std::vector<std::uint8_t> Scrambled(std::string_view text, std::string_view key)
{
    return net::MessageCipher(key).Apply({text.begin(), text.end()});
}

class RecordingSink final : public foundation::ILogSink {
public:
    void Log(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A connection over a fake transport that the test feeds frame by frame.
class ServerConnectionTest : public ::testing::Test {
protected:
    ServerConnectionTest()
    {
        foundation::ClientConfig config;
        config.serverAddress = "ws://127.0.0.1:1/";
        config.scramblingKeyText = kDefaultKey;
        foundation::ClientConfig::SetCurrent(config);
        engine::Application::SetVersion("1.5");
        auto transport = std::make_unique<FakeTransport>();
        m_transport = transport.get();
        m_connection = std::make_unique<ServerConnection>(m_sink, std::move(transport));
        subscriptions += m_connection->MessageReceived.Add([this](const std::string& text) { m_received.push_back(text); });
    }
    ~ServerConnectionTest() override
    {
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Application::SetVersion("");
    }

    // What the connection flow does with a login reply that names version 1.0 and a key.
    void ActAsTheConnectionFlow()
    {
        subscriptions += m_connection->MessageReceived.Add([this](const std::string& text) {
            if (text != "login reply")
                return;
            m_connection->CheckClientVersion("1.0");
            if (m_connection->IsAwaitingKey())
                m_connection->SetServerKey(kServerKey);
        });
    }

    support::ScopedPersistentData m_data;
    engine::LogCapture m_log;
    RecordingSink m_sink;
    FakeTransport* m_transport = nullptr;
    std::unique_ptr<ServerConnection> m_connection;
    std::vector<std::string> m_received;
    engine::Subscriptions subscriptions;
};

TEST_F(ServerConnectionTest, MessagesOfOneFrameAreRaisedInArrivalOrderInOnePump)
{
    m_transport->QueueMessage(Scrambled("first", kDefaultKey));
    m_transport->QueueMessage(Scrambled("second", kDefaultKey));

    m_connection->DispatchReceived();

    EXPECT_EQ(m_received, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(m_sink.lines, (std::vector<std::string>{"Received: first", "Received: second"}));
    m_connection->DispatchReceived();
    EXPECT_EQ(m_received.size(), 2u) << "an empty pump raises nothing";
}

TEST_F(ServerConnectionTest, KeySwitchedOnTheLoginReplyServesTheNextMessageOfTheSameFrame)
{
    ActAsTheConnectionFlow();
    m_transport->QueueMessage(Scrambled("login reply", kDefaultKey));
    m_transport->QueueMessage(Scrambled("world state", kServerKey));
    m_transport->QueueMessage(Scrambled("chat line", kServerKey));

    m_connection->DispatchReceived();

    EXPECT_EQ(m_received, (std::vector<std::string>{"login reply", "world state", "chat line"}));
    EXPECT_EQ(net::StoredVersionGate::Get(), "1.0");
}

TEST_F(ServerConnectionTest, CloseInTheSameFrameResetsTheKeyOnlyAfterTheMessagesBeforeIt)
{
    ActAsTheConnectionFlow();
    m_transport->QueueMessage(Scrambled("login reply", kDefaultKey));
    m_connection->DispatchReceived();
    ASSERT_TRUE(m_connection->IsAwaitingKey());

    m_transport->QueueMessage(Scrambled("last words", kServerKey));
    m_transport->QueueClose(WebSocketCloseCode::GoingAway);
    m_connection->DispatchReceived();

    EXPECT_EQ(m_received.back(), "last words");
    EXPECT_FALSE(m_connection->IsAwaitingKey()) << "the close reset the cipher";
    m_transport->QueueMessage(Scrambled("next connection", kDefaultKey));
    m_connection->DispatchReceived();
    EXPECT_EQ(m_received.back(), "next connection");
}

TEST_F(ServerConnectionTest, AThrowingListenerDoesNotStopTheOthersNorTheLaterMessages)
{
    engine::Subscriptions subscriptions;
    subscriptions += m_connection->MessageReceived.Add([](const std::string& text) {
        if (text == "first")
            throw std::runtime_error("handler failed");
    });
    std::vector<std::string> afterThrower;
    subscriptions += m_connection->MessageReceived.Add([&](const std::string& text) { afterThrower.push_back(text); });
    m_transport->QueueMessage(Scrambled("first", kDefaultKey));
    m_transport->QueueMessage(Scrambled("second", kDefaultKey));

    m_connection->DispatchReceived();

    EXPECT_EQ(m_received, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(afterThrower, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "handler failed"));
}

TEST_F(ServerConnectionTest, InvalidUtf8BecomesReplacementCharacters)
{
    m_transport->QueueMessage(Scrambled("ok \xFF\xC3", kDefaultKey));
    m_connection->DispatchReceived();
    ASSERT_EQ(m_received.size(), 1u);
    EXPECT_EQ(m_received[0], "ok \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(ServerConnectionTest, SendLogsRaisesSentAndSendsTheScrambledBytes)
{
    engine::Subscriptions subscriptions;
    std::vector<std::string> sent;
    subscriptions += m_connection->Sent.Add([&](const std::string& text) { sent.push_back(text); });
    m_connection->Connect();
    const std::size_t before = foundation::DebugLogBuffer::Lines().size();

    m_connection->Send(R"({"type":"keepAlive"})");
    m_connection->Send("");

    EXPECT_EQ(sent, (std::vector<std::string>{R"({"type":"keepAlive"})", ""}));
    ASSERT_EQ(m_transport->sent.size(), 2u);
    EXPECT_EQ(m_transport->sent[0], Scrambled(R"({"type":"keepAlive"})", kDefaultKey));
    EXPECT_TRUE(m_transport->sent[1].empty()) << "an empty text is a zero-length message";
    const auto& lines = foundation::DebugLogBuffer::Lines();
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_EQ(lines[before], R"(Sent: {"type":"keepAlive"})");
    EXPECT_EQ(m_sink.lines[0], R"(Sent: {"type":"keepAlive"})");
}

TEST_F(ServerConnectionTest, SendWhileClosedRaisesErrorInsteadOfThrowing)
{
    engine::Subscriptions subscriptions;
    std::vector<std::string> sent;
    std::vector<std::string> errors;
    subscriptions += m_connection->Sent.Add([&](const std::string& text) { sent.push_back(text); });
    subscriptions += m_connection->Error.Add([&](const std::string& text) { errors.push_back(text); });

    EXPECT_NO_THROW(m_connection->Send("hello"));

    EXPECT_EQ(sent, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"The connection is not open."}));
    EXPECT_EQ(m_sink.lines.back(), "Sending failed: WebSocketStateException: The connection is not open.");
}

TEST_F(ServerConnectionTest, EveryCloseTheClientDidNotAskForRaisesOneErrorAtOnce)
{
    struct Case {
        const char* why;
        WebSocketCloseCode code;
        std::string_view error;
    };
    const Case cases[] = {
        {"a refused connect", WebSocketCloseCode::AbnormalClosure, TextConstants::ConnectionClosedNotice},
        {"the server's normal close", WebSocketCloseCode::NormalClosure, TextConstants::ConnectionClosedNotice},
        {"the server going away", WebSocketCloseCode::GoingAway, TextConstants::ConnectionClosedNotice},
        {"a refused message", WebSocketCloseCode::MessageTooBig, TextConstants::ConnectionClosedNotice},
        {"a failed TLS handshake", WebSocketCloseCode::TlsHandshakeFailure, TextConstants::TlsFailureNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> errors;
        const engine::Subscription subscription
            = m_connection->Error.Add([&](const std::string& text) { errors.push_back(text); });
        m_connection->Connect();
        m_transport->QueueError("connection refused");
        m_transport->QueueClose(c.code);
        m_connection->DispatchReceived();
        EXPECT_EQ(errors, (std::vector<std::string>{std::string(c.error)}));
    }
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "The connection to the server failed: connection refused"));
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, "The connection to the server closed: AbnormalClosure"));
}

TEST_F(ServerConnectionTest, TheCloseItAskedForRaisesNoError)
{
    engine::Subscriptions subscriptions;
    std::vector<std::string> errors;
    subscriptions += m_connection->Error.Add([&](const std::string& text) { errors.push_back(text); });
    m_connection->Connect();
    m_connection->Dispose();
    m_transport->QueueClose(WebSocketCloseCode::NormalClosure);
    m_connection->DispatchReceived();
    EXPECT_TRUE(errors.empty());
}

TEST_F(ServerConnectionTest, OpenedIsRaisedWhenTheTransportOpens)
{
    engine::Subscriptions subscriptions;
    int opened = 0;
    subscriptions += m_connection->Opened.Add([&] { ++opened; });
    m_transport->QueueOpen();
    m_connection->DispatchReceived();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, "The connection to the server is open."));
}

TEST_F(ServerConnectionTest, DisposeClosesWith1000OnlyWhenNotClosed)
{
    m_connection->Dispose();
    EXPECT_TRUE(m_transport->closes.empty()) << "never connected";
    m_connection->Connect();
    m_connection->Dispose();
    EXPECT_EQ(m_transport->closes, (std::vector<int>{1000}));
}

TEST(ServerConnectionWithoutAddress, LogsAndDropsWhatIsSent)
{
    engine::Subscriptions subscriptions;
    engine::LogCapture log;
    foundation::ClientConfig::SetCurrent(foundation::ClientConfig{});
    foundation::SilentLogSink sink;
    ServerConnection connection(sink);
    foundation::ClientConfig::ClearCurrentForTests();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The server address is empty."));

    std::vector<std::string> sent;
    subscriptions += connection.Sent.Add([&](const std::string& text) { sent.push_back(text); });
    connection.Send("dropped");
    connection.Connect();
    connection.DispatchReceived();
    connection.Dispose();
    EXPECT_EQ(sent, (std::vector<std::string>{"dropped"}));
}

} // namespace
