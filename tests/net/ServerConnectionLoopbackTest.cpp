#include "net/ServerConnection.h"
#include "engine/core/Subscription.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/ClientConfig.h"
#include "foundation/ConfigTableLoader.h"
#include "foundation/DebugLogBuffer.h"
#include "foundation/FileLog.h"
#include "net/JsonHelper.h"
#include "net/requests/LoginRequest.h"

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using net::ServerConnection;
using support::FakeGameServer;

class RecordingSink final : public foundation::ILogSink {
public:
    void Log(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A client connection to a fake game server, configured from the server's own record.
class ServerConnectionLoopbackTest : public ::testing::Test {
protected:
    explicit ServerConnectionLoopbackTest(FakeGameServer::Options options = {})
        : m_server(std::move(options))
    {
        engine::Application::SetVersion("1.5");
    }
    ~ServerConnectionLoopbackTest() override
    {
        m_connection.reset();
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Application::SetVersion("");
    }

    ServerConnection& Connection()
    {
        if (!m_connection) {
            foundation::ConfigTableLoader::LoadText(m_server.ClientConfigText());
            m_connection = std::make_unique<ServerConnection>(m_sink);
            subscriptions += m_connection->Opened.Add([this] { m_opened = true; });
            subscriptions += m_connection->MessageReceived.Add([this](const std::string& text) {
                m_received.push_back(text);
                m_threads.push_back(std::this_thread::get_id());
            });
            subscriptions += m_connection->Error.Add([this](const std::string& text) { m_errors.push_back(text); });
        }
        return *m_connection;
    }

    bool Pump(const std::function<bool()>& done)
    {
        return support::PumpUntil([this] { Connection().DispatchReceived(); }, done);
    }

    void ConnectAndWait()
    {
        m_opened = false;
        Connection().Connect();
        ASSERT_TRUE(Pump([this] { return m_opened; }));
        ASSERT_TRUE(m_server.WaitForConnections(1));
    }

    support::ScopedPersistentData m_data;
    FakeGameServer m_server;
    engine::LogCapture m_log;
    RecordingSink m_sink;
    std::unique_ptr<ServerConnection> m_connection;
    bool m_opened = false;
    std::vector<std::string> m_received;
    std::vector<std::thread::id> m_threads;
    std::vector<std::string> m_errors;
    engine::Subscriptions subscriptions;
};

constexpr const char* kKeepAlive = R"({"type":"keepAlive"})";

TEST_F(ServerConnectionLoopbackTest, SendsScrambledBinaryAndRaisesRepliesOnTheMainThreadInOrder)
{
    m_server.On("keepAlive").Reply(R"({"type":"a","status":"ok"})").Reply(R"({"type":"b","status":"ok"})");
    ConnectAndWait();

    Connection().Send(kKeepAlive);

    ASSERT_TRUE(Pump([this] { return m_received.size() == 2; }));
    EXPECT_EQ(m_received, (std::vector<std::string>{R"({"type":"a","status":"ok"})", R"({"type":"b","status":"ok"})"}));
    for (std::thread::id thread : m_threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(m_server.ReceivedTexts(), (std::vector<std::string>{kKeepAlive}));
    const auto raw = m_server.ReceivedRaw();
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_TRUE(raw[0].binary);
    EXPECT_NE(raw[0].Text(), kKeepAlive) << "the bytes on the wire are scrambled";
}

TEST_F(ServerConnectionLoopbackTest, FragmentedLargeEmptyAndInvalidMessagesArrive)
{
    ConnectAndWait();
    const std::string large = R"({"type":"big","text":")" + std::string(100000, 'x') + R"("})";
    const std::uint8_t invalid[] = {'o', 'k', 0xFF, 0xC3};

    m_server.Latest()->SendFragmented(large, 1000);
    m_server.Latest()->Send("");
    m_server.Latest()->SendBytes(invalid);

    ASSERT_TRUE(Pump([this] { return m_received.size() == 3; }));
    EXPECT_EQ(m_received[0], large);
    EXPECT_EQ(m_received[1], "");
    EXPECT_EQ(m_received[2], "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The login reply names an older version and a key; the server switches to it right after the
// reply and sends on at once, so the next messages arrive in the same frame as the reply.
TEST_F(ServerConnectionLoopbackTest, ServerKeyTakesOverFromTheMessageAfterTheLoginReply)
{
    engine::Subscriptions subscriptions;
    const std::string loginReply = R"({"type":"login","status":"ok","version":"1.0","key":"next-key"})";
    m_server.On("login").Reply(loginReply).SwitchKey("next-key").Reply(R"({"type":"world"})").Reply(R"({"type":"chat"})");
    m_server.On("configAck").Reply(R"({"type":"welcome"})");
    ConnectAndWait();
    subscriptions += Connection().MessageReceived.Add([this](const std::string& text) {
        const auto reply = nlohmann::json::parse(text, nullptr, false);
        if (!reply.is_object() || reply.value("type", "") != "login")
            return;
        Connection().CheckClientVersion(reply.value("version", ""));
        if (Connection().IsAwaitingKey() && reply.value("status", "") == "ok")
            Connection().SetServerKey(reply.value("key", ""));
        Connection().Send(R"({"type":"configAck","status":"ok"})");
    });

    Connection().Send(R"({"type":"login","user":"ann"})");
    ASSERT_TRUE(m_server.WaitForTexts(1));
    std::this_thread::sleep_for(200ms); // let the reply and the messages after it queue up

    ASSERT_TRUE(Pump([this] { return m_received.size() == 4; }));
    EXPECT_EQ(m_received, (std::vector<std::string>{loginReply, R"({"type":"world"})", R"({"type":"chat"})", R"({"type":"welcome"})"}));
    EXPECT_EQ(m_server.ReceivedTexts().back(), R"({"type":"configAck","status":"ok"})")
        << "the acknowledgement went out with the server's key";
}

TEST_F(ServerConnectionLoopbackTest, CloseDropsTheServerKeyAndTheNextConnectionUsesTheDefault)
{
    engine::Subscriptions subscriptions;
    m_server.On("login").Reply(R"({"type":"login"})").SwitchKey("next-key").Close(1001, "restart");
    ConnectAndWait();
    subscriptions += Connection().MessageReceived.Add([this](const std::string& text) {
        if (text != R"({"type":"login"})")
            return;
        Connection().CheckClientVersion("1.0");
        Connection().SetServerKey("next-key");
    });
    Connection().Send(R"({"type":"login"})");
    ASSERT_TRUE(Pump([this] { return m_log.Contains(engine::LogType::Info, "closed: GoingAway"); }));
    EXPECT_FALSE(Connection().IsAwaitingKey());
    EXPECT_TRUE(m_errors.empty());

    ConnectAndWait();
    ASSERT_TRUE(m_server.WaitForConnections(2));
    Connection().Send(kKeepAlive);
    ASSERT_TRUE(m_server.WaitForTexts(2));
    EXPECT_EQ(m_server.ReceivedTexts()[1], kKeepAlive);
}

TEST_F(ServerConnectionLoopbackTest, LoginSecretsReachTheServerButNoLog)
{
    engine::Subscriptions subscriptions;
    ConnectAndWait();
    // A traffic logger's share: every sent text goes to the engine log and the file log.
    foundation::FileLog::ResetForTests();
    subscriptions += Connection().Sent.Add([](const std::string& text) {
        engine::Debug::Log("traffic: " + text);
        foundation::FileLog::Write(text);
    });
    net::LoginRequest login;
    login.UserName = "ann";
    login.Password = "pw-hunter2";
    login.Code = "pin-9876";
    const std::size_t bufferBefore = foundation::DebugLogBuffer::Lines().size();

    Connection().Send(net::JsonHelper::Serialize(login));

    ASSERT_TRUE(m_server.WaitForTexts(1));
    const std::string onServer = m_server.ReceivedTexts()[0];
    EXPECT_NE(onServer.find("pw-hunter2"), std::string::npos);
    EXPECT_NE(onServer.find("pin-9876"), std::string::npos);

    std::vector<std::string> logged = m_sink.lines;
    for (const auto& entry : m_log.Entries())
        logged.push_back(entry.message);
    const auto& buffer = foundation::DebugLogBuffer::Lines();
    logged.insert(logged.end(), buffer.begin() + static_cast<std::ptrdiff_t>(bufferBefore), buffer.end());
    std::ifstream file(foundation::FileLog::Path());
    logged.push_back(std::string(std::istreambuf_iterator<char>(file), {}));
    foundation::FileLog::ResetForTests();

    EXPECT_GE(logged.size(), 4u);
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("pw-hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find("pin-9876"), std::string::npos) << line;
    }
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, R"("user":"ann")")) << "the rest of the text is logged";
}

class ServerConnectionTlsTest : public ServerConnectionLoopbackTest {
protected:
    ServerConnectionTlsTest()
        : ServerConnectionLoopbackTest(FakeGameServer::Options{.certificate = support::TestCertificate::ForLocalhost()})
    {
    }
};

TEST_F(ServerConnectionTlsTest, UntrustedCertificateClosesWith1015AndRaisesTheTlsNotice)
{
    ASSERT_TRUE(m_server.Url().starts_with("wss://"));
    Connection().Connect();

    ASSERT_TRUE(Pump([this] { return !m_errors.empty(); }));
    EXPECT_EQ(m_errors, (std::vector<std::string>{"A secure connection to the server could not be made."}));
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, "closed: TlsHandshakeFailure"));
    EXPECT_FALSE(m_opened);
}

} // namespace
