/*
 * Runs a real ServerConnection over a WebSocketTransport against a FakeGameServer on the same
 * machine. A test scripts the server's replies, connects, sends, and pumps DispatchReceived until
 * the expected events have come; the fixture's listeners collect messages, errors and thread ids
 * on the way. Extra configuration has to be set before the connection is first used, because it is
 * built at that moment. The tests cover scrambling, key changes, size limits, secrets in logs and,
 * through derived fixtures, TLS.
 */
#include "net/ServerConnection.h"
#include "engine/core/Subscription.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ConfigTableLoader.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/logging/FileLog.h"
#include "net/JsonHelper.h"
#include "net/WebSocketFactory.h"
#include "net/WebSocketTransport.h"
#include "net/requests/LoginRequest.h"

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/support/TempDirectory.h"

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
    // The view is copied into a string, since it need not outlive the call.
    void Log(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A client connection to a fake game server, configured from the server's own record.
class ServerConnectionLoopbackTest : public ::testing::Test {
protected:
    // The options let a derived fixture start the server with a certificate.
    explicit ServerConnectionLoopbackTest(FakeGameServer::Options options = {})
        : m_server(std::move(options))
    {
        // The client's own version, against which the "1.0" in the login tests counts as older.
        engine::Application::SetVersion("1.5");
    }
    ~ServerConnectionLoopbackTest() override
    {
        // The connection goes first, while the configuration record it was built from still
        // exists. The record and the version are global and are reset so that the next test starts
        // without them.
        m_connection.reset();
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Application::SetVersion("");
    }

    ServerConnection& Connection()
    {
        // Built on first use, not in the constructor, so that a test can fill m_extraConfig
        // beforehand. Changes made after the first call have no effect.
        if (!m_connection) {
            nlohmann::json config = nlohmann::json::parse(m_server.ClientConfigText());
            // Members of m_extraConfig replace those of the same name in the server's record.
            config.update(m_extraConfig);
            foundation::ConfigTableLoader::LoadText(config.dump());
            const foundation::ClientConfig* record = foundation::ClientConfig::Current();
            auto transport = std::make_unique<net::WebSocketTransport>(record->serverAddress,
                net::WebSocketFactory::ConfiguredOptions(record));
            // The pointer must be taken before the move hands the transport to the connection;
            // afterwards the unique_ptr is empty.
            m_transport = transport.get();
            m_connection = std::make_unique<ServerConnection>(m_sink, std::move(transport));
            subscriptions += m_connection->Opened.Add([this] { m_opened = true; });
            subscriptions += m_connection->MessageReceived.Add([this](const std::string& text) {
                m_received.push_back(text);
                // The thread is noted per message so that a test can check where the events are
                // raised.
                m_threads.push_back(std::this_thread::get_id());
            });
            subscriptions += m_connection->Error.Add([this](const std::string& text) { m_errors.push_back(text); });
        }
        return *m_connection;
    }

    bool Pump(const std::function<bool()>& done)
    {
        // Each round dispatches what has arrived, so listeners run inside this call. Without
        // pumping, received messages stay queued in the transport.
        return support::PumpUntil([this] { Connection().DispatchReceived(); }, done);
    }

    void ConnectAndWait()
    {
        // Reset so that the function can be used again for a second connection; otherwise the flag
        // of the first would end the wait at once.
        m_opened = false;
        Connection().Connect();
        // A failed ASSERT leaves just this function, and the calling test goes on after it.
        ASSERT_TRUE(Pump([this] { return m_opened; }));
        ASSERT_TRUE(m_server.WaitForConnections(1));
    }

    support::ScopedPersistentData m_data;
    FakeGameServer m_server;
    engine::LogCapture m_log;
    // Declared before the connection, which is given a reference to it.
    RecordingSink m_sink;
    std::unique_ptr<ServerConnection> m_connection;
    net::WebSocketTransport* m_transport = nullptr; // owned by the connection
    bool m_opened = false;
    std::vector<std::string> m_received;
    std::vector<std::thread::id> m_threads;
    std::vector<std::string> m_errors;
    // Members of the configuration record besides the server's address and key.
    nlohmann::json m_extraConfig = nlohmann::json::object();
    // Holds the listeners of the fixture. Some tests declare a local variable of the same name for
    // listeners of their own, which then end with the test body.
    engine::Subscriptions subscriptions;
};

// Everything the client has logged so far, in bytes: the sink, the engine log and the in-memory
// log.
std::size_t LoggedBytes(const std::vector<std::string>& sinkLines, const engine::LogCapture& log)
{
    // The in-memory log is shared by the whole process, so the sum is useful only as a difference
    // between two calls.
    std::size_t bytes = 0;
    for (const auto& line : sinkLines)
        bytes += line.size();
    for (const auto& entry : log.Entries())
        bytes += entry.message.size();
    for (const auto& line : foundation::DebugLogBuffer::Lines())
        bytes += line.size();
    return bytes;
}

constexpr const char* kKeepAlive = R"({"type":"keepAlive"})";

TEST_F(ServerConnectionLoopbackTest, SendsScrambledBinaryAndRaisesRepliesOnTheMainThreadInOrder)
{
    // Both replies answer a single message, which makes their order visible.
    m_server.On("keepAlive").Reply(R"({"type":"a","status":"ok"})").Reply(R"({"type":"b","status":"ok"})");
    ConnectAndWait();

    Connection().Send(kKeepAlive);

    ASSERT_TRUE(Pump([this] { return m_received.size() == 2; }));
    EXPECT_EQ(m_received, (std::vector<std::string>{R"({"type":"a","status":"ok"})", R"({"type":"b","status":"ok"})"}));
    for (std::thread::id thread : m_threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(m_server.ReceivedTexts(), (std::vector<std::string>{kKeepAlive}));
    // ReceivedTexts gives the readable text, ReceivedRaw the frames as they came in. Comparing
    // both shows that the message was scrambled on the way and that the server could undo it.
    const auto raw = m_server.ReceivedRaw();
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_TRUE(raw[0].binary);
    EXPECT_NE(raw[0].Text(), kKeepAlive) << "the bytes on the wire are scrambled";
}

TEST_F(ServerConnectionLoopbackTest, ScriptTurnsAnswerTheMessagesOfATypeInTurnTheLastOneRepeating)
{
    // The first message is answered by a, the second by b and c, and the third by the last turn
    // again: 1 + 2 + 2 = 5 messages.
    m_server.On("keepAlive").Reply(R"({"type":"a"})").NextTurn().Reply(R"({"type":"b"})").Reply(R"({"type":"c"})");
    ConnectAndWait();
    for (int i = 0; i < 3; ++i)
        Connection().Send(kKeepAlive);
    ASSERT_TRUE(Pump([this] { return m_received.size() == 5; }));
    EXPECT_EQ(m_received, (std::vector<std::string> {R"({"type":"a"})", R"({"type":"b"})", R"({"type":"c"})",
                              R"({"type":"b"})", R"({"type":"c"})"}));
}

TEST_F(ServerConnectionLoopbackTest, FragmentedLargeEmptyAndInvalidMessagesArrive)
{
    ConnectAndWait();
    const std::string large = R"({"type":"big","text":")" + std::string(100000, 'x') + R"("})";
    // 0xFF is not valid in UTF-8 and 0xC3 begins a character that does not follow, so each becomes
    // one U+FFFD.
    const std::uint8_t invalid[] = {'o', 'k', 0xFF, 0xC3};

    m_server.Latest()->SendFragmented(large, 1000);
    m_server.Latest()->Send("");
    m_server.Latest()->SendBytes(invalid);

    ASSERT_TRUE(Pump([this] { return m_received.size() == 3; }));
    // The fragments must arrive joined as one message, and the empty message after it must raise
    // an event too instead of being dropped.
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
    // The reply itself still goes out under the old key; the two messages after SwitchKey are
    // scrambled with the new one.
    m_server.On("login").Reply(loginReply).SwitchKey("next-key").Reply(R"({"type":"world"})").Reply(R"({"type":"chat"})");
    m_server.On("configAck").Reply(R"({"type":"welcome"})");
    ConnectAndWait();
    subscriptions += Connection().MessageReceived.Add([this](const std::string& text) {
        // Parsing without exceptions gives a discarded value for bad text, which is no object and
        // is ignored like the other message types.
        const auto reply = nlohmann::json::parse(text, nullptr, false);
        if (!reply.is_object() || reply.value("type", "") != "login")
            return;
        // The older version is what makes the connection wait for a key, so this check has to come
        // before IsAwaitingKey().
        Connection().CheckClientVersion(reply.value("version", ""));
        // The key must be set inside this listener. The next messages are already queued and are
        // dispatched in the same round, so a key set later would leave them unreadable.
        if (Connection().IsAwaitingKey() && reply.value("status", "") == "ok")
            Connection().SetServerKey(reply.value("key", ""));
        // Sent after the key change, and the server, which has switched too, can read it only if
        // the new key was used.
        Connection().Send(R"({"type":"configAck","status":"ok"})");
    });

    Connection().Send(R"({"type":"login","user":"ann"})");
    ASSERT_TRUE(m_server.WaitForTexts(1));
    // Nothing is dispatched until the reply and the two messages after it are all queued.
    ASSERT_TRUE(support::PumpUntil([] {}, [this] { return m_transport->PendingCallbacks() >= 3; }));

    // The reply, the two messages sent right after it, and the welcome that answers the
    // acknowledgement.
    ASSERT_TRUE(Pump([this] { return m_received.size() == 4; }));
    EXPECT_EQ(m_received, (std::vector<std::string>{loginReply, R"({"type":"world"})", R"({"type":"chat"})", R"({"type":"welcome"})"}));
    EXPECT_EQ(m_server.ReceivedTexts().back(), R"({"type":"configAck","status":"ok"})")
        << "the acknowledgement went out with the server's key";
}

TEST_F(ServerConnectionLoopbackTest, CloseDropsTheServerKeyAndTheNextConnectionUsesTheDefault)
{
    engine::Subscriptions subscriptions;
    // The server switches its key and then closes, so the client holds a server key when the
    // connection ends. Status 1001 is logged as GoingAway.
    m_server.On("login").Reply(R"({"type":"login"})").SwitchKey("next-key").Close(1001, "restart");
    ConnectAndWait();
    subscriptions += Connection().MessageReceived.Add([this](const std::string& text) {
        if (text != R"({"type":"login"})")
            return;
        // As in the test above, the older version comes first and the key second.
        Connection().CheckClientVersion("1.0");
        Connection().SetServerKey("next-key");
    });
    Connection().Send(R"({"type":"login"})");
    ASSERT_TRUE(Pump([this] { return m_log.Contains(engine::LogType::Info, "closed: GoingAway"); }));
    EXPECT_FALSE(Connection().IsAwaitingKey());
    EXPECT_EQ(m_errors, (std::vector<std::string>{std::string(TextConstants::ConnectionClosedNotice)}))
        << "the server's close is news to the player";

    // The same ServerConnection connects again. Had it kept "next-key", the server could not read
    // the next message, as a new connection starts with the default key.
    ConnectAndWait();
    ASSERT_TRUE(m_server.WaitForConnections(2));
    Connection().Send(kKeepAlive);
    ASSERT_TRUE(m_server.WaitForTexts(2));
    // Index 0 is the login of the first connection.
    EXPECT_EQ(m_server.ReceivedTexts()[1], kKeepAlive);
}

TEST_F(ServerConnectionLoopbackTest, AHugeMessageIsRefusedWith1009WhileTheFrameLoopRunsAndTheLogStaysSmall)
{
    ConnectAndWait();
    // Measured after connecting, so that the lines of the connection setup do not count.
    const std::size_t loggedBefore = LoggedBytes(m_sink.lines, m_log);
    // 20 MiB is over the limit that holds when the configuration names none.
    m_server.Latest()->Send(R"({"type":"chat","text":")" + std::string(20 * 1024 * 1024, 'x') + R"("})");

    // The frames go on pumping while the message comes in, and the refusal reaches them.
    ASSERT_TRUE(Pump([this] { return !m_errors.empty(); }));
    EXPECT_EQ(m_errors, (std::vector<std::string>{std::string(TextConstants::ConnectionClosedNotice)}));
    EXPECT_TRUE(m_received.empty()) << "the message is refused, not delivered";
    ASSERT_TRUE(m_server.WaitForCloses(1));
    // The server's view: the client itself sent the close, with status 1009, which stands for a
    // message too big.
    EXPECT_EQ(m_server.ReceivedCloses()[0].status, 1009);
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, "closed: MessageTooBig"));
    // Neither the text nor a large part of it may land in a log; what is written about the refusal
    // stays below 1 KiB.
    EXPECT_LT(LoggedBytes(m_sink.lines, m_log) - loggedBefore, 1024u);
}

TEST_F(ServerConnectionLoopbackTest, TheConfiguredLimitHoldsAndALongMessageUnderItIsLoggedByItsHead)
{
    // Must come before ConnectAndWait, which builds the connection. The limit is 65536 bytes; the
    // first message has 61440 + 25 = 61465 bytes and passes, the second 71680 + 25 = 71705 and is
    // refused.
    m_extraConfig["maxMessageBytes"] = 64 * 1024;
    ConnectAndWait();
    const std::string underLimit = R"({"type":"chat","text":")" + std::string(60 * 1024, 'y') + R"("})";
    m_server.Latest()->Send(underLimit);
    ASSERT_TRUE(Pump([this] { return !m_received.empty(); }));
    EXPECT_EQ(m_received[0], underLimit);
    ASSERT_FALSE(m_sink.lines.empty());
    // The log line is short but names the full size, here "61465 bytes", so a reader can tell that
    // it was cut.
    EXPECT_LT(m_sink.lines.back().size(), 1024u);
    EXPECT_NE(m_sink.lines.back().find(std::to_string(underLimit.size()) + " bytes"), std::string::npos)
        << m_sink.lines.back();

    m_server.Latest()->Send(R"({"type":"chat","text":")" + std::string(70 * 1024, 'z') + R"("})");
    ASSERT_TRUE(Pump([this] { return !m_errors.empty(); }));
    ASSERT_TRUE(m_server.WaitForCloses(1));
    EXPECT_EQ(m_server.ReceivedCloses()[0].status, 1009);
    // Still the first message alone.
    EXPECT_EQ(m_received.size(), 1u);
}

TEST_F(ServerConnectionLoopbackTest, LoginSecretsReachTheServerButNoLog)
{
    m_server.On("login").Reply(R"({"type":"login","status":"ok","key":"srv-key-5150"})");
    engine::Subscriptions subscriptions;
    ConnectAndWait();
    // A traffic logger's share: every sent text goes to the engine log and the file log.
    foundation::FileLog::ResetForTests();
    // The listener logs exactly what Sent hands it, so the secrets must already be masked in that
    // text.
    subscriptions += Connection().Sent.Add([](const std::string& text) {
        engine::Debug::Log("traffic: " + text);
        foundation::FileLog::Write(text);
    });
    net::LoginRequest login;
    login.UserName = "ann";
    login.Password = "pw-hunter2";
    login.Code = "pin-9876";
    // Lines of earlier tests may be in the shared buffer; only those added from here on are
    // checked.
    const std::size_t bufferBefore = foundation::DebugLogBuffer::Lines().size();

    Connection().Send(net::JsonHelper::Serialize(login));

    ASSERT_TRUE(m_server.WaitForTexts(1));
    const std::string onServer = m_server.ReceivedTexts()[0];
    // Masking must not touch what is sent, or no login would succeed.
    EXPECT_NE(onServer.find("pw-hunter2"), std::string::npos);
    EXPECT_NE(onServer.find("pin-9876"), std::string::npos);
    ASSERT_TRUE(Pump([this] { return !m_received.empty(); }));
    EXPECT_NE(m_received[0].find("srv-key-5150"), std::string::npos) << "listeners get the key";

    // Gathers the sink, the engine log, the new part of the in-memory log and the whole file log
    // into one list.
    std::vector<std::string> logged = m_sink.lines;
    for (const auto& entry : m_log.Entries())
        logged.push_back(entry.message);
    const auto& buffer = foundation::DebugLogBuffer::Lines();
    logged.insert(logged.end(), buffer.begin() + static_cast<std::ptrdiff_t>(bufferBefore), buffer.end());
    std::ifstream file(foundation::FileLog::Path());
    logged.push_back(std::string(std::istreambuf_iterator<char>(file), {}));
    foundation::FileLog::ResetForTests();

    // Shows that something was logged at all, since the searches below would also pass on an empty
    // list.
    EXPECT_GE(logged.size(), 4u);
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("pw-hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find("pin-9876"), std::string::npos) << line;
        EXPECT_EQ(line.find("srv-key-5150"), std::string::npos) << line;
    }
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, R"("user":"ann")")) << "the rest of the text is logged";
}

class ServerConnectionTlsTest : public ServerConnectionLoopbackTest {
protected:
    // The base class is built first and gets a copy of the certificate; the move into
    // m_certificate comes after that, so the server's copy is complete.
    explicit ServerConnectionTlsTest(support::TestCertificate certificate = support::TestCertificate::ForLocalhost())
        : ServerConnectionLoopbackTest(FakeGameServer::Options{.certificate = certificate})
        , m_certificate(std::move(certificate))
    {
    }

    // The configuration record names a file that holds the server's certificate as an authority.
    void TrustTheServerByFile()
    {
        // To be called before the connection is first used, as the path is read from the
        // configuration when it is built.
        const auto file = m_folder.path() / "server-ca.pem";
        // The temporary stream closes the file at the end of this statement, so the certificate is
        // fully written before the client opens it.
        std::ofstream(file) << m_certificate.certificatePem;
        m_extraConfig["serverCaFile"] = file.string();
    }

    support::TestCertificate m_certificate;
    support::TempDirectory m_folder;
};

// A certificate for another host than the address the client connects to.
class ServerConnectionOtherHostTlsTest : public ServerConnectionTlsTest {
protected:
    ServerConnectionOtherHostTlsTest()
        : ServerConnectionTlsTest(support::TestCertificate::Generate({"game.example"}, {}))
    {
    }
};

TEST_F(ServerConnectionTlsTest, AnAuthorityFileOfTheRecordLetsASelfHostedServerIn)
{
    TrustTheServerByFile();
    ConnectAndWait();
    Connection().Send(kKeepAlive);
    ASSERT_TRUE(m_server.WaitForTexts(1));
    EXPECT_EQ(m_server.ReceivedTexts()[0], kKeepAlive);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(ServerConnectionOtherHostTlsTest, TheHostNameIsCheckedEvenAgainstATrustedAuthority)
{
    // With the authority accepted, the host name is the one thing left that can stop the
    // handshake.
    TrustTheServerByFile();
    // ConnectAndWait would not do here, because the connection is not expected to open.
    Connection().Connect();
    ASSERT_TRUE(Pump([this] { return !m_errors.empty(); }));
    EXPECT_EQ(m_errors, (std::vector<std::string>{std::string(TextConstants::TlsFailureNotice)}));
    EXPECT_FALSE(m_opened);
}

TEST_F(ServerConnectionTlsTest, AnUnreadableAuthorityFileIsLoggedAndOnlyTheSystemsAreTrusted)
{
    // No such file exists in the fresh folder. The error is logged and the connection still tried,
    // and since the system's authorities do not know the test certificate, it ends in the TLS
    // notice.
    m_extraConfig["serverCaFile"] = (m_folder.path() / "missing.pem").string();
    Connection().Connect();
    ASSERT_TRUE(Pump([this] { return !m_errors.empty(); }));
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "missing.pem"));
    EXPECT_EQ(m_errors, (std::vector<std::string>{std::string(TextConstants::TlsFailureNotice)}));
}

TEST_F(ServerConnectionTlsTest, UntrustedCertificateClosesWith1015AndRaisesTheTlsNotice)
{
    // Makes sure the server really speaks TLS, or the rest would prove nothing.
    ASSERT_TRUE(m_server.Url().starts_with("wss://"));
    Connection().Connect();

    ASSERT_TRUE(Pump([this] { return !m_errors.empty(); }));
    // Spelled out in full, which pins the words the player sees.
    EXPECT_EQ(m_errors, (std::vector<std::string>{"A secure connection to the server could not be made."}));
    // Status 1015 is reserved for local use and is not sent in a close frame, so it is looked for
    // in the client's log and not among the server's received closes.
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, "closed: TlsHandshakeFailure"));
    EXPECT_FALSE(m_opened);
}

} // namespace
