/*
 * Runs WebSocketClient against a local test server whose behaviour is set for each test: it can
 * echo, send fragments, stall, close or drop the connection. Connect, Send, Receive and Close
 * block their caller, so a test that needs one call pending while it does something else starts
 * that call with std::async and then watches the client's state or a cancellation source until the
 * call is under way. The fixture holds a server, a client and a watchdog that cancels calls given
 * its token. A client serves for one connection: once it is Closed, even a new Connect is refused.
 */
#include "engine/web/WebSocketClient.h"

#include "engine/core/Log.h"
#include "tests/support/WebSocketTestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

namespace {

using engine::CancellationSource;
using engine::ReceiveResult;
using engine::WebSocketClient;
using engine::WebSocketError;
using engine::WebSocketMessageType;
using engine::WebSocketState;
using support::TestCertificate;
using support::WebSocketTestServer;
using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 5s;
// Bounds every wait, so that a broken test fails instead of hanging.
constexpr auto kWatchdog = 10s;

std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    // The cast keeps the low eight bits, so the pattern wraps: byte 0 is 3, byte 36 is 255 and
    // byte 37 is 262 - 256 = 6. A piece that is shifted or lost by a few bytes therefore fails the
    // comparison.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    // The span borrows the text's memory, so the text has to outlive each use of it.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A TLS certificate per test binary: generating one per test would add up under the sanitizers.
const TestCertificate& LocalhostCertificate()
{
    // Made on the first call and not at program start, so a run without the TLS tests does not pay
    // for it. The language guarantees a single initialisation even if threads race for it.
    static const TestCertificate certificate = TestCertificate::ForLocalhost();
    return certificate;
}

// Waits, within the watchdog's time, until the client leaves the state; returns the new state.
WebSocketState WaitWhileIn(const WebSocketClient& client, WebSocketState state)
{
    // Polling can miss a state that passes quickly. The tests therefore arrange for the state they
    // look for to last, with a stalled handshake or a close that goes unanswered for 300 ms.
    const auto deadline = std::chrono::steady_clock::now() + kWatchdog;
    while (client.State() == state && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Read afresh, so this may be a later state than the one that ended the loop, or still the old
    // one after a timeout.
    return client.State();
}

// Waits, within the watchdog's time, until a blocking call has registered on the cancellation. Its
// operation is then queued on the network thread ahead of anything the caller posts next.
bool WaitForPendingCall(const CancellationSource& source)
{
    const auto deadline = std::chrono::steady_clock::now() + kWatchdog;
    // The count does not say which call has registered, so the source must have no other call in
    // progress when this is used.
    while (source.PendingCallbacks() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return source.PendingCallbacks() > 0;
}

WebSocketTestServer::Options Handshake(WebSocketTestServer::Handshake handshake)
{
    WebSocketTestServer::Options options;
    options.handshake = handshake;
    return options;
}

WebSocketClient::Options TrustingTheTestCa()
{
    WebSocketClient::Options options;
    // The test certificate is self-signed, so it serves as its own CA.
    options.extraCaPem = LocalhostCertificate().certificatePem;
    return options;
}

template <class T>
T WaitFor(std::future<T>& future)
{
    // A timeout is only recorded here, and get() then goes on waiting. The call behind the future
    // therefore needs an end of its own, such as a timeout or a cancellation.
    EXPECT_EQ(future.wait_for(kWatchdog), std::future_status::ready) << "the call did not return";
    return future.get();
}

class WebSocketClientTest : public ::testing::Test {
protected:
    // The time starts when the fixture is built, so the calls of one test that use this token
    // share the ten seconds between them.
    WebSocketClientTest() { m_watchdog.CancelAfter(kWatchdog); }

    WebSocketTestServer::Options EchoOptions()
    {
        WebSocketTestServer::Options options;
        options.onMessage = WebSocketTestServer::Echo();
        return options;
    }

    // Starts a server with the options and connects the client to it.
    void ConnectTo(WebSocketTestServer::Options options, WebSocketClient::Options clientOptions = {})
    {
        m_server = std::make_unique<WebSocketTestServer>(std::move(options));
        m_client = std::make_unique<WebSocketClient>(std::move(clientOptions));
        const engine::WebSocketResult result = m_client->Connect(m_server->Url(), kConnectTimeout, m_watchdog.Token());
        ASSERT_TRUE(result.Succeeded()) << result.errorText;
        // The client may return from Connect before the server has its session on record, and
        // tests that look at the server's side need that session.
        ASSERT_TRUE(m_server->WaitForSessions(1));
    }

    // Receives frame by frame into a buffer of the given size until the end of the message.
    std::vector<ReceiveResult> ReceiveFrames(std::size_t bufferSize, std::vector<std::uint8_t>& message)
    {
        std::vector<ReceiveResult> results;
        std::vector<std::uint8_t> buffer(bufferSize);
        // Runs at least once, so the list has an entry and back() is valid. A failed receive also
        // ends the loop and is then the last entry, which is why callers look at back() for the
        // error.
        do {
            results.push_back(m_client->Receive(buffer, m_watchdog.Token()));
            // Only the first count bytes belong to this piece; the buffer is reused, so what
            // follows may be left from an earlier one.
            message.insert(message.end(), buffer.begin(), buffer.begin() + results.back().count);
        } while (results.back().Succeeded() && !results.back().endOfMessage);
        return results;
    }

    // The default limit is 1 << 20 = 1,048,576 bytes, far above the payloads of the tests that
    // rely on it.
    engine::ReceiveWholeResult ReceiveWhole(std::size_t maxBytes = 1 << 20)
    {
        return m_client->ReceiveWhole(maxBytes, m_watchdog.Token());
    }

    // Members are destroyed in reverse order: the client goes first, while its server is still
    // there, and the watchdog last, after the calls that used its token.
    CancellationSource m_watchdog;
    std::unique_ptr<WebSocketTestServer> m_server;
    std::unique_ptr<WebSocketClient> m_client;
};

TEST_F(WebSocketClientTest, EchoesBinaryAndTextMessagesWithTheirTypes)
{
    ConnectTo(EchoOptions());
    EXPECT_EQ(m_client->State(), WebSocketState::Open);

    const std::vector<std::uint8_t> binary = Pattern(1000);
    ASSERT_TRUE(m_client->Send(binary, WebSocketMessageType::Binary).Succeeded());
    const auto binaryEcho = ReceiveWhole();
    ASSERT_TRUE(binaryEcho.Succeeded()) << binaryEcho.errorText;
    EXPECT_EQ(binaryEcho.messageType, WebSocketMessageType::Binary);
    EXPECT_EQ(binaryEcho.data, binary);

    ASSERT_TRUE(m_client->Send(AsBytes("hello"), WebSocketMessageType::Text).Succeeded());
    const auto textEcho = ReceiveWhole();
    EXPECT_EQ(textEcho.messageType, WebSocketMessageType::Text);
    EXPECT_EQ(std::string(textEcho.data.begin(), textEcho.data.end()), "hello");

    // Both echoes are back, so the server has had both messages and no wait is needed here.
    const auto received = m_server->Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[0].binary);
    EXPECT_FALSE(received[1].binary);
}

TEST_F(WebSocketClientTest, SendsPathAndQueryInTheUpgradeRequest)
{
    m_server = std::make_unique<WebSocketTestServer>();
    m_client = std::make_unique<WebSocketClient>();
    ASSERT_TRUE(m_client->Connect(m_server->Url("/game/socket?session=7&x=y"), kConnectTimeout).Succeeded());
    ASSERT_TRUE(m_server->WaitForSessions(1));
    EXPECT_EQ(m_server->SessionAt(0)->Target(), "/game/socket?session=7&x=y");
}

TEST_F(WebSocketClientTest, FragmentedMessageArrivesFrameByFrameWithASmallBuffer)
{
    // 20,000 bytes in frames of 7,000, read with an 8,192-byte buffer: one message, in at least
    // three pieces.
    const std::vector<std::uint8_t> payload = Pattern(20000);
    WebSocketTestServer::Options options;
    options.onConnect = [&](WebSocketTestServer::Session& session) { session.SendFragmented(payload, 7000, true); };
    ConnectTo(std::move(options));

    std::vector<std::uint8_t> message;
    const std::vector<ReceiveResult> results = ReceiveFrames(8192, message);
    ASSERT_TRUE(results.back().Succeeded()) << results.back().errorText;
    // A lower bound, because a piece may also end early, depending on how the bytes arrive. Three
    // is the least possible: two full buffers hold 16,384 bytes, and the frames of 7,000, 7,000
    // and 6,000 bytes are three as well.
    EXPECT_GE(results.size(), 3u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].messageType, WebSocketMessageType::Binary);
        EXPECT_LE(results[i].count, 8192u);
        // The flag marks the end of the message and not of a frame, so it may be set on the last
        // piece alone.
        EXPECT_EQ(results[i].endOfMessage, i + 1 == results.size());
    }
    EXPECT_EQ(message, payload);
}

TEST_F(WebSocketClientTest, FragmentedMessageArrivesWhole)
{
    const std::string text(5000, 'a');
    WebSocketTestServer::Options options;
    // Five frames of 1,000 bytes; the false makes them a text message, which the type check below
    // relies on.
    options.onConnect = [&](WebSocketTestServer::Session& session) { session.SendFragmented(AsBytes(text), 1000, false); };
    ConnectTo(std::move(options));

    const auto whole = ReceiveWhole();
    ASSERT_TRUE(whole.Succeeded()) << whole.errorText;
    EXPECT_EQ(whole.messageType, WebSocketMessageType::Text);
    EXPECT_EQ(std::string(whole.data.begin(), whole.data.end()), text);
}

TEST_F(WebSocketClientTest, EmptyMessageIsOneEmptyPiece)
{
    WebSocketTestServer::Options options;
    options.onConnect = [](WebSocketTestServer::Session& session) { session.SendBinary({}); };
    ConnectTo(std::move(options));

    std::vector<std::uint8_t> empty;
    const std::vector<ReceiveResult> results = ReceiveFrames(16, empty);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Succeeded());
    // A count of 0 does not mean that the connection has ended: the receive succeeded and the end
    // flag completes an empty message.
    EXPECT_EQ(results[0].count, 0u);
    EXPECT_TRUE(results[0].endOfMessage);
}

TEST_F(WebSocketClientTest, SendWithoutEndOfMessageContinuesTheMessage)
{
    ConnectTo({});
    // Without the end flag the message stays open, so the next call adds to it and the server must
    // see one message, not two.
    ASSERT_TRUE(m_client->Send(AsBytes("first "), WebSocketMessageType::Binary, false).Succeeded());
    ASSERT_TRUE(m_client->Send(AsBytes("second"), WebSocketMessageType::Binary, true).Succeeded());
    ASSERT_TRUE(m_server->WaitForMessages(1));
    EXPECT_EQ(m_server->Received().front().Text(), "first second");
}

TEST_F(WebSocketClientTest, ConcurrentSendsAreWrittenWholeAndInOrderPerThread)
{
    ConnectTo({});
    constexpr int kThreads = 4;
    constexpr int kPerThread = 50;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Large enough that frames would interleave if two writes were in flight.
                std::vector<std::uint8_t> message(20000, static_cast<std::uint8_t>(t));
                // Byte 0 carries the message's index within its thread and the remaining bytes the
                // thread's number. The receiving side can then tell who sent a message, in which
                // order, and whether bytes of another one got into it.
                message[0] = static_cast<std::uint8_t>(i);
                EXPECT_TRUE(m_client->Send(message, WebSocketMessageType::Binary).Succeeded());
            }
        });
    }
    for (auto& sender : senders)
        sender.join();

    ASSERT_TRUE(m_server->WaitForMessages(kThreads * kPerThread));
    // Holds the next index expected from each thread. Messages of different threads may arrive in
    // any mixture, but those of one thread must run from 0 to 49 without a gap.
    std::vector<int> nextIndex(kThreads, 0);
    for (const auto& message : m_server->Received()) {
        ASSERT_EQ(message.data.size(), 20000u);
        const int thread = message.data[1];
        ASSERT_TRUE(std::all_of(message.data.begin() + 1, message.data.end(), [&](auto b) { return b == thread; }));
        EXPECT_EQ(message.data[0], nextIndex[thread]++);
    }
}

struct ServerCloseCase {
    const char* name;
    std::optional<int> status; // none: a close frame without a status
    const char* reason;
    // Differs from the status sent in one case: a close frame without a status is reported as
    // 1005, a code that stands for "no status" and does not itself travel in a frame.
    int expectedStatus;
};

class ServerCloseTest : public WebSocketClientTest, public ::testing::WithParamInterface<ServerCloseCase> {};

TEST_P(ServerCloseTest, ReceiveReportsTheServersCloseFrame)
{
    const ServerCloseCase& row = GetParam();
    WebSocketTestServer::Options options;
    options.onConnect = [&](WebSocketTestServer::Session& session) {
        if (row.status)
            session.Close(*row.status, row.reason);
        else
            session.CloseWithoutStatus();
    };
    ConnectTo(std::move(options));

    std::vector<std::uint8_t> buffer(64);
    const ReceiveResult result = m_client->Receive(buffer, m_watchdog.Token());
    ASSERT_TRUE(result.Succeeded()) << result.errorText;
    EXPECT_EQ(result.messageType, WebSocketMessageType::Close);
    EXPECT_TRUE(result.endOfMessage);
    EXPECT_EQ(result.closeStatus, row.expectedStatus);
    EXPECT_EQ(result.closeReason, row.reason);
    // Receiving the close frame is enough to finish the connection; the client needs no Close call
    // of its own, and the status and reason stay readable afterwards.
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
    EXPECT_EQ(m_client->CloseStatus(), row.expectedStatus);
    EXPECT_EQ(m_client->CloseStatusDescription(), row.reason);

    // The client answered the close handshake with the same status.
    ASSERT_TRUE(m_server->WaitForCloses(1));
    // Where the server gave no status the answer carries 1000, since 1005 may not be sent.
    EXPECT_EQ(m_server->ReceivedCloses().front().status, row.status ? row.status : std::optional<int>(1000));
}

// The lambda turns the row's name into the suffix of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Statuses, ServerCloseTest,
    ::testing::Values(ServerCloseCase{"Normal", 1000, "bye", 1000},
        ServerCloseCase{"GoingAway", 1001, "server restart", 1001},
        ServerCloseCase{"ApplicationCode", 4000, "", 4000},
        ServerCloseCase{"WithoutStatus", std::nullopt, "", 1005}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebSocketClientTest, CloseSendsStatusAndReasonAndWaitsForTheHandshake)
{
    ConnectTo({});
    const engine::WebSocketResult result = m_client->Close(4000, "leaving");
    ASSERT_TRUE(result.Succeeded()) << result.errorText;
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
    EXPECT_EQ(m_client->CloseStatus(), 4000); // the server's echo

    ASSERT_TRUE(m_server->WaitForCloses(1));
    EXPECT_EQ(m_server->ReceivedCloses().front().status, 4000);
    EXPECT_EQ(m_server->ReceivedCloses().front().reason, "leaving");
}

TEST_F(WebSocketClientTest, CloseWhileAReceiveIsPendingHandsTheCloseFrameToTheReceive)
{
    ConnectTo({});
    std::vector<std::uint8_t> buffer(64);
    auto pending = std::async(std::launch::async, [&] { return m_client->Receive(buffer, m_watchdog.Token()); });
    // The receive has to be under way before Close is called. Otherwise Close could deal with the
    // server's answer by itself, and the receive would find the client already closed.
    ASSERT_TRUE(WaitForPendingCall(m_watchdog));

    const engine::WebSocketResult closed = m_client->Close(1000, "done");
    ASSERT_TRUE(closed.Succeeded()) << closed.errorText;
    const ReceiveResult received = WaitFor(pending);
    ASSERT_TRUE(received.Succeeded()) << received.errorText;
    EXPECT_EQ(received.messageType, WebSocketMessageType::Close);
    EXPECT_EQ(received.closeStatus, 1000);
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, CloseThatIsNeverAnsweredTimesOutThroughClosing)
{
    WebSocketTestServer::Options options;
    // A server that does not read does not see the close frame, so no answer comes and the
    // client's 300 ms run out.
    options.readMessages = false;
    ConnectTo(std::move(options));

    auto closing = std::async(std::launch::async, [&] { return m_client->Close(1000, "", 300ms); });
    EXPECT_EQ(WaitWhileIn(*m_client, WebSocketState::Open), WebSocketState::Closing);

    const engine::WebSocketResult result = WaitFor(closing);
    EXPECT_EQ(result.error, WebSocketError::Timeout);
    // A close that times out still ends in Closed; the client does not stay in Closing.
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, AbruptDropIsAPrematureClose)
{
    WebSocketTestServer::Options options;
    options.onConnect = [](WebSocketTestServer::Session& session) { session.Drop(); };
    ConnectTo(std::move(options));

    std::vector<std::uint8_t> buffer(64);
    const ReceiveResult result = m_client->Receive(buffer, m_watchdog.Token());
    EXPECT_EQ(result.error, WebSocketError::ConnectionClosedPrematurely) << result.errorText;
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
    // No close frame arrived, so there is no status at all, unlike the 1005 reported for a frame
    // that came without one.
    EXPECT_EQ(m_client->CloseStatus(), std::nullopt);
}

TEST_F(WebSocketClientTest, ConnectionRefusedIsConnectFailed)
{
    engine::LogCapture log;
    WebSocketClient client;
    const auto url = "ws://127.0.0.1:" + std::to_string(WebSocketTestServer::ClosedPort()) + "/";
    const engine::WebSocketResult result = client.Connect(url, kConnectTimeout);
    EXPECT_EQ(result.error, WebSocketError::ConnectFailed) << result.errorText;
    // An attempt that reached the network and failed uses the client up, whereas a malformed
    // address leaves it in None.
    EXPECT_EQ(client.State(), WebSocketState::Closed);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "connect failed"));
}

TEST_F(WebSocketClientTest, RefusedUpgradeIsHandshakeFailed)
{
    WebSocketTestServer server(Handshake(WebSocketTestServer::Handshake::Refuse));
    WebSocketClient client;
    const engine::WebSocketResult result = client.Connect(server.Url(), kConnectTimeout);
    EXPECT_EQ(result.error, WebSocketError::HandshakeFailed);
    // The HTTP status of the refusal has to be in the text, because the error code alone does not
    // tell why the server said no.
    EXPECT_NE(result.errorText.find("403"), std::string::npos) << result.errorText;
    EXPECT_EQ(client.State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, UnansweredHandshakeTimesOutFromConnecting)
{
    WebSocketTestServer server(Handshake(WebSocketTestServer::Handshake::Stall));
    WebSocketClient client;
    // The server leaves the upgrade request unanswered, so Connecting lasts until the limit of 300
    // ms and can be observed from this thread.
    auto connecting = std::async(std::launch::async, [&] { return client.Connect(server.Url(), 300ms); });
    EXPECT_EQ(WaitWhileIn(client, WebSocketState::None), WebSocketState::Connecting);

    const engine::WebSocketResult result = WaitFor(connecting);
    EXPECT_EQ(result.error, WebSocketError::Timeout) << result.errorText;
    EXPECT_EQ(client.State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, CancellingAPendingConnectAbortsIt)
{
    WebSocketTestServer server(Handshake(WebSocketTestServer::Handshake::Stall));
    WebSocketClient client;
    CancellationSource cancel;
    // The connect gets the full watchdog time as its limit, so Cancelled below can only be the
    // work of the token and not of an early timeout.
    auto connecting = std::async(std::launch::async, [&] { return client.Connect(server.Url(), kWatchdog, cancel.Token()); });
    ASSERT_TRUE(WaitForPendingCall(cancel));
    cancel.Cancel();
    EXPECT_EQ(WaitFor(connecting).error, WebSocketError::Cancelled);
    EXPECT_EQ(client.State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, CancellingAPendingReceiveAbortsTheConnection)
{
    ConnectTo({});
    CancellationSource cancel;
    std::vector<std::uint8_t> buffer(64);
    auto pending = std::async(std::launch::async, [&] { return m_client->Receive(buffer, cancel.Token()); });
    ASSERT_TRUE(WaitForPendingCall(cancel));
    cancel.Cancel();

    EXPECT_EQ(WaitFor(pending).error, WebSocketError::Cancelled);
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
    // Cancelling a receive ends the whole connection and not just that call, so a send afterwards
    // fails the state check.
    EXPECT_EQ(m_client->Send(AsBytes("late"), WebSocketMessageType::Binary).error, WebSocketError::InvalidState);
}

TEST_F(WebSocketClientTest, AbortEndsAPendingReceive)
{
    ConnectTo({});
    std::vector<std::uint8_t> buffer(64);
    auto pending = std::async(std::launch::async, [&] { return m_client->Receive(buffer, m_watchdog.Token()); });
    ASSERT_TRUE(WaitForPendingCall(m_watchdog));
    m_client->Abort();
    // A pending call reports Abort with the same error as a cancelled token, so callers cannot
    // tell the two apart by the code.
    EXPECT_EQ(WaitFor(pending).error, WebSocketError::Cancelled);
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, CallsThatTheStateForbidsAreInvalidState)
{
    WebSocketClient fresh;
    std::vector<std::uint8_t> buffer(8);
    EXPECT_EQ(fresh.State(), WebSocketState::None);
    EXPECT_EQ(fresh.Send(AsBytes("x"), WebSocketMessageType::Binary).error, WebSocketError::InvalidState);
    EXPECT_EQ(fresh.Receive(buffer).error, WebSocketError::InvalidState);
    EXPECT_EQ(fresh.Close(1000, "").error, WebSocketError::InvalidState);

    ConnectTo({});
    EXPECT_EQ(m_client->Connect(m_server->Url(), kConnectTimeout).error, WebSocketError::InvalidState);
    ASSERT_TRUE(m_client->Close(1000, "").Succeeded());
    EXPECT_EQ(m_client->Send(AsBytes("x"), WebSocketMessageType::Binary).error, WebSocketError::InvalidState);
    EXPECT_EQ(m_client->Receive(buffer).error, WebSocketError::InvalidState);
    EXPECT_EQ(m_client->Close(1000, "").error, WebSocketError::InvalidState);
    // Closed is final: connecting again takes a new client object.
    EXPECT_EQ(m_client->Connect(m_server->Url(), kConnectTimeout).error, WebSocketError::InvalidState);
}

TEST_F(WebSocketClientTest, MessageLimitIsInclusiveAndALargerMessageFailsWith1009)
{
    WebSocketTestServer::Options options;
    options.onConnect = [](WebSocketTestServer::Session& session) {
        // Exactly at the limit used below, and the next message is one byte over it, so the two
        // receives test both sides of the bound.
        session.SendBinary(Pattern(1000));
        session.SendBinary(Pattern(1001));
    };
    ConnectTo(std::move(options));

    EXPECT_TRUE(ReceiveWhole(1000).Succeeded());
    EXPECT_EQ(ReceiveWhole(1000).error, WebSocketError::MessageTooBig);
    EXPECT_EQ(m_client->State(), WebSocketState::Closed);
    ASSERT_TRUE(m_server->WaitForCloses(1));
    // 1009 is the protocol's status for a message that is too big; the client sends it, so the
    // server learns why the connection ended.
    EXPECT_EQ(m_server->ReceivedCloses().front().status, 1009);
}

TEST_F(WebSocketClientTest, MaxMessageBytesOptionLimitsFrameByFrameReceives)
{
    WebSocketTestServer::Options options;
    options.onConnect = [](WebSocketTestServer::Session& session) { session.SendFragmented(Pattern(3000), 1000, true); };
    WebSocketClient::Options clientOptions;
    // The limit applies to the message and not to a frame: each frame of 1,000 bytes would pass,
    // but the three together make 3,000. The 4,096-byte buffer is large enough, so it is not the
    // cause of the error.
    clientOptions.maxMessageBytes = 2000;
    ConnectTo(std::move(options), std::move(clientOptions));

    std::vector<std::uint8_t> message;
    EXPECT_EQ(ReceiveFrames(4096, message).back().error, WebSocketError::MessageTooBig);
}

TEST(WebSocketClientArguments, MalformedAddressesAreInvalidUrl)
{
    engine::LogCapture log;
    const char* rows[] = {
        "",                              // empty
        "http://127.0.0.1/",             // not a WebSocket scheme
        "ws:/127.0.0.1/",                // no "//"
        "ws://",                         // no host
        "ws://:80/",                     // empty host
        "ws://127.0.0.1:0/",             // port below 1
        "ws://127.0.0.1:65536/",         // port above 65535
        "ws://127.0.0.1:8a/",            // port not a number
        "ws://127.0.0.1:/",              // empty port
        "ws://[::1/",                    // unclosed IPv6 bracket
        "ws://user@127.0.0.1/",          // user information
        "ws://127.0.0.1/a b",            // space in the path
        "ws://127.0.0.1/#fragment",      // fragment
    };
    for (const char* url : rows) {
        SCOPED_TRACE(url);
        WebSocketClient client;
        EXPECT_EQ(client.Connect(url, kConnectTimeout).error, WebSocketError::InvalidUrl);
        // The address is checked before anything else changes, so a refused one leaves the client
        // as new.
        EXPECT_EQ(client.State(), WebSocketState::None);
    }
    // One capture spans the whole loop, so the total shows that the rows together log as many
    // errors as there are rows.
    EXPECT_EQ(log.Count(engine::LogType::Error), std::size(rows));
}

TEST_F(WebSocketClientTest, AcceptsUppercaseSchemeAndIPv6Brackets)
{
    m_server = std::make_unique<WebSocketTestServer>();
    WebSocketClient upper;
    EXPECT_TRUE(upper.Connect("WS://127.0.0.1:" + std::to_string(m_server->Port()), kConnectTimeout).Succeeded());
    // Nothing listens on ::1 at that port: the address parses and the connect itself fails.
    WebSocketClient ipv6;
    EXPECT_EQ(ipv6.Connect("ws://[::1]:" + std::to_string(m_server->Port()) + "/", kConnectTimeout).error,
        WebSocketError::ConnectFailed);
}

TEST(WebSocketClientArguments, CloseStatusAndReasonAreCheckedBeforeTheState)
{
    // A new client: an argument that passes the check meets the state check instead.
    struct Row {
        int status;
        std::string reason;
        bool allowed;
    };
    const Row rows[] = {
        {999, "", false}, {1000, "", true},     // the range starts at 1000
        {1003, "", true}, {1004, "", false},    // reserved
        {1005, "", false}, {1006, "", false},   // stand for "no status" and "dropped"; never sent
        {1007, "", true}, {1014, "", true},
        {1015, "", false},                      // stands for a TLS failure; never sent
        {2999, "", false}, {3000, "", true},    // unassigned below 3000
        {4999, "", true}, {5000, "", false},    // the range ends at 4999
        {1000, std::string(123, 'r'), true},    // the longest reason a control frame holds
        {1000, std::string(124, 'r'), false},
        {1000, "\xff\xfe", false},              // not UTF-8
    };
    for (const Row& row : rows) {
        // Names the reason by its length, since its bytes may be long or unprintable.
        SCOPED_TRACE(std::to_string(row.status) + " with a reason of " + std::to_string(row.reason.size()) + " bytes");
        WebSocketClient client;
        // Close cannot succeed on a client that was not connected, so the kind of error tells how
        // far it got: InvalidState means that the arguments were accepted.
        EXPECT_EQ(client.Close(row.status, row.reason).error,
            row.allowed ? WebSocketError::InvalidState : WebSocketError::InvalidArgument);
    }
}

TEST_F(WebSocketClientTest, ReasonOf123BytesIsSent)
{
    ConnectTo({});
    // A control frame holds at most 125 bytes and the status takes two of them, which leaves 123
    // for the reason.
    const std::string reason(123, 'r');
    ASSERT_TRUE(m_client->Close(1000, reason).Succeeded());
    ASSERT_TRUE(m_server->WaitForCloses(1));
    EXPECT_EQ(m_server->ReceivedCloses().front().reason, reason);
}

TEST_F(WebSocketClientTest, SecureConnectionWithTheTestCaEchoesOverTls)
{
    WebSocketTestServer::Options options = EchoOptions();
    options.certificate = LocalhostCertificate();
    ConnectTo(std::move(options), TrustingTheTestCa());

    ASSERT_TRUE(m_client->Send(AsBytes("secret"), WebSocketMessageType::Binary).Succeeded());
    const auto echo = ReceiveWhole();
    EXPECT_EQ(std::string(echo.data.begin(), echo.data.end()), "secret");
    ASSERT_TRUE(m_client->Close(1000, "").Succeeded());
}

TEST_F(WebSocketClientTest, SecureConnectionByHostNameVerifiesTheName)
{
    WebSocketTestServer::Options options;
    options.certificate = LocalhostCertificate();
    WebSocketTestServer server(std::move(options));
    WebSocketClient client(TrustingTheTestCa());
    // The address uses the name localhost, so the certificate has to match by host name here and
    // not by IP address.
    const auto result = client.Connect(server.Url("/", "localhost"), kConnectTimeout);
    EXPECT_TRUE(result.Succeeded()) << result.errorText;
}

TEST_F(WebSocketClientTest, TlsDropIsAPrematureClose)
{
    WebSocketTestServer::Options options;
    options.certificate = LocalhostCertificate();
    options.onConnect = [](WebSocketTestServer::Session& session) { session.Drop(); };
    ConnectTo(std::move(options), TrustingTheTestCa());

    std::vector<std::uint8_t> buffer(64);
    // A drop under TLS has to be reported with the same error as one on a plain connection, and
    // not as a TLS failure.
    EXPECT_EQ(m_client->Receive(buffer, m_watchdog.Token()).error, WebSocketError::ConnectionClosedPrematurely);
}

TEST(WebSocketClientTls, UntrustedOrMismatchedCertificatesAreTlsFailures)
{
    const TestCertificate wrongHost = TestCertificate::Generate({"wrong.example"}, {});
    struct Row {
        const char* name;
        const TestCertificate& served;
        // The rows with a wrong host trust the served certificate itself, so that the check of the
        // name is the one left to fail.
        std::string trusted; // extra CA, empty for the system store only
        const char* host;
        const char* expectedText;
    };
    const Row rows[] = {
        {"not trusted", LocalhostCertificate(), "", "127.0.0.1", "self-signed"},
        {"trusted, wrong host name", wrongHost, wrongHost.certificatePem, "localhost", "hostname mismatch"},
        {"trusted, wrong address", wrongHost, wrongHost.certificatePem, "127.0.0.1", "hostname mismatch"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row, so that an error logged by an earlier row cannot satisfy the
        // check at the end.
        engine::LogCapture log;
        WebSocketTestServer::Options options;
        options.certificate = row.served;
        WebSocketTestServer server(std::move(options));
        WebSocketClient::Options clientOptions;
        clientOptions.extraCaPem = row.trusted;
        WebSocketClient client(clientOptions);

        const engine::WebSocketResult result = client.Connect(server.Url("/", row.host), kConnectTimeout);
        EXPECT_EQ(result.error, WebSocketError::TlsFailure) << result.errorText;
        EXPECT_NE(result.errorText.find(row.expectedText), std::string::npos) << result.errorText;
        EXPECT_EQ(client.State(), WebSocketState::Closed);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "TLS failure"));
    }
}

TEST(WebSocketClientTls, BadExtraCaIsInvalidArgument)
{
    engine::LogCapture log;
    WebSocketClient::Options options;
    options.extraCaPem = "-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n";
    // The constructor takes the unusable text without complaint; the error appears when Connect
    // needs the CA.
    WebSocketClient client(options);
    // InvalidArgument and not ConnectFailed: the broken certificate is reported as the caller's
    // mistake and not as a failure to reach the server.
    EXPECT_EQ(client.Connect("wss://127.0.0.1:1/", kConnectTimeout).error, WebSocketError::InvalidArgument);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

} // namespace
