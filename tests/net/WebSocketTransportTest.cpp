#include "net/WebSocketTransport.h"

#include "net/WebSocketException.h"

#include "tests/net/TransportProbe.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/RawWebSocketPeer.h"
#include "tests/support/WebSocketTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using net::WebSocketState;
using net::WebSocketTransport;
using nettest::Bytes;
using nettest::TransportProbe;
using support::WebSocketTestServer;

bool Pump(WebSocketTransport& transport, const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s)
{
    return support::PumpUntil([&] { transport.DispatchMessageQueue(); }, done, timeout);
}

template<typename Exception>
std::string RefusalOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& exception) {
        return exception.what();
    }
    return "<not refused>";
}

TEST(WebSocketTransport, RefusesWhatTheStateForbids)
{
    EXPECT_EQ(RefusalOf<net::WebSocketArgumentException>([] { WebSocketTransport transport(""); }),
        "The server address is empty.");
    EXPECT_EQ(RefusalOf<net::WebSocketArgumentException>([] { WebSocketTransport transport(" \t"); }),
        "The server address is empty.");

    WebSocketTransport transport("ws://127.0.0.1:1/");
    EXPECT_EQ(transport.State(), WebSocketState::Closed);
    EXPECT_EQ(RefusalOf<net::WebSocketStateException>([&] { transport.Close(1000, ""); }),
        "The connection is already closed.");
    EXPECT_EQ(RefusalOf<net::WebSocketStateException>([&] { transport.Send(Bytes("x")); }),
        "The connection is not open.");
}

TEST(WebSocketTransport, SendsAndReceivesBinaryMessagesOnTheDispatchingThread)
{
    WebSocketTestServer server(WebSocketTestServer::Options{.onMessage = WebSocketTestServer::Echo()});
    WebSocketTransport transport(server.Url());
    TransportProbe probe(transport);

    transport.Connect();
    EXPECT_EQ(transport.State(), WebSocketState::Connecting);
    EXPECT_EQ(RefusalOf<net::WebSocketStateException>([&] { transport.Connect(); }),
        "The connection is already open or opening.");
    EXPECT_TRUE(probe.Events().empty()) << "nothing is raised before the queue is dispatched";
    ASSERT_TRUE(Pump(transport, [&] { return probe.Has("open"); }));
    EXPECT_EQ(transport.State(), WebSocketState::Open);

    transport.Send(Bytes("hello"));
    ASSERT_TRUE(server.WaitForMessages(1));
    EXPECT_TRUE(server.Received()[0].binary);
    EXPECT_EQ(server.Received()[0].Text(), "hello");
    ASSERT_TRUE(Pump(transport, [&] { return probe.Messages().size() == 1; }));

    EXPECT_EQ(probe.Events(), (std::vector<std::string>{"open", "message"}));
    EXPECT_EQ(probe.Messages()[0], Bytes("hello"));
    for (std::thread::id thread : probe.Threads())
        EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST(WebSocketTransport, DeliversFragmentedLargeEmptyAndTextMessagesWhole)
{
    std::vector<std::uint8_t> large(20000);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i * 31);
    WebSocketTestServer server(WebSocketTestServer::Options{.onConnect = [&](WebSocketTestServer::Session& session) {
        session.SendFragmented(Bytes("fragmented"), 4, true);
        session.SendBinary(large);
        session.SendBinary({});
        session.SendFragmented({}, 4, true);
        session.SendText("as text");
    }});
    WebSocketTransport transport(server.Url());
    TransportProbe probe(transport);

    transport.Connect();
    ASSERT_TRUE(Pump(transport, [&] { return probe.Messages().size() == 5; }));

    const auto messages = probe.Messages();
    EXPECT_EQ(messages[0], Bytes("fragmented"));
    EXPECT_EQ(messages[1], large);
    EXPECT_TRUE(messages[2].empty());
    EXPECT_TRUE(messages[3].empty());
    EXPECT_EQ(messages[4], Bytes("as text"));
}

TEST(WebSocketTransport, MapsHowTheServerEndsTheConnectionToACloseCode)
{
    struct Case {
        const char* how;
        std::function<void(WebSocketTestServer::Session&)> end;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"close frame with a member code", [](auto& s) { s.Close(1001, "going"); }, {"open", "close:1001"}},
        {"close frame with 1000", [](auto& s) { s.Close(1000, ""); }, {"open", "close:1000"}},
        {"close frame with a code that is no member", [](auto& s) { s.Close(4000, "app"); }, {"open", "close:1004"}},
        {"close frame without status", [](auto& s) { s.CloseWithoutStatus(); }, {"open", "close:1000"}},
        {"connection dropped without a close frame", [](auto& s) { s.Drop(); }, {"open", "error", "close:1006"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        WebSocketTestServer server(WebSocketTestServer::Options{.onConnect = c.end});
        WebSocketTransport transport(server.Url());
        TransportProbe probe(transport);

        transport.Connect();
        ASSERT_TRUE(Pump(transport, [&] { return probe.HasClose(); }));

        EXPECT_EQ(probe.Events(), c.events);
        EXPECT_TRUE(Pump(transport, [&] { return transport.State() == WebSocketState::Closed; }));
    }
}

TEST(WebSocketTransport, APeerThatBreaksTheProtocolAndIgnoresTheCloseIsLeftAtOnce)
{
    std::vector<std::uint8_t> longPing = {0x89, 126, 0x00, 126}; // a ping of 126 bytes: longer than 125
    longPing.resize(4 + 126, 'p');
    struct Case {
        const char* why;
        std::vector<std::uint8_t> frame;
    };
    const Case cases[] = {
        // Binary, FIN, masked (a server never masks), 1 byte under the mask 1 2 3 4.
        {"a masked frame", {0x82, 0x81, 1, 2, 3, 4, 'h' ^ 1}},
        // Binary, FIN and RSV1 set without an extension that defines it.
        {"a reserved bit", {0xC2, 0x01, 'x'}},
        {"a control frame of 126 bytes", longPing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        support::RawWebSocketPeer peer(c.frame);
        WebSocketTransport transport(peer.Url(), net::TransportOptions{.closeTimeout = 1s});
        TransportProbe probe(transport);
        transport.Connect();

        // Sends keep coming from this thread while the connection fails; none may wait on it.
        int refused = 0;
        ASSERT_TRUE(support::PumpUntil(
            [&] {
                transport.DispatchMessageQueue();
                if (!probe.Has("open"))
                    return;
                try {
                    transport.Send(Bytes("still here?"));
                } catch (const net::WebSocketStateException&) {
                    ++refused;
                }
            },
            [&] { return probe.HasClose(); }));

        EXPECT_FALSE(peer.ClientEnded()) << "the events come at once, before the socket's close time-out";
        EXPECT_EQ(probe.Events(), (std::vector<std::string>{"open", "error", "close:1006"}));
        EXPECT_EQ(transport.State(), WebSocketState::Closed);
        EXPECT_EQ(RefusalOf<net::WebSocketStateException>([&] { transport.Send(Bytes("x")); }),
            "The connection is not open.");
        EXPECT_TRUE(peer.WaitForClientEnd()) << "the socket closes after the close time-out whatever the peer does";
        EXPECT_EQ(peer.CloseStatus(), 1002) << "the client said why";
    }
}

TEST(WebSocketTransport, SendHandsTheMessageOverWithoutWaitingForThePeer)
{
    // A server that never reads: the socket's buffers fill, and a send that waited would wait for good.
    WebSocketTestServer server(WebSocketTestServer::Options{.readMessages = false});
    WebSocketTransport transport(server.Url(), net::TransportOptions{.closeTimeout = 300ms});
    TransportProbe probe(transport);
    transport.Connect();
    ASSERT_TRUE(Pump(transport, [&] { return probe.Has("open"); }));

    const std::vector<std::uint8_t> big(8 * 1024 * 1024, 'b');
    for (int i = 0; i < 4; ++i)
        transport.Send(big);
    EXPECT_EQ(transport.State(), WebSocketState::Open);
}

TEST(WebSocketTransport, DispatchRunsOnlyTheCallbacksQueuedBeforeItStarted)
{
    // "a" is answered by "b" only once the client asks for it, from inside the handler of "a".
    WebSocketTestServer server(WebSocketTestServer::Options{
        .onConnect = [](WebSocketTestServer::Session& session) { session.SendBinary(Bytes("a")); },
        .onMessage = [](WebSocketTestServer::Session& session, const WebSocketTestServer::Message&) {
            session.SendBinary(Bytes("b"));
        }});
    WebSocketTransport transport(server.Url());
    TransportProbe probe(transport);
    bool bQueuedDuringA = false;
    const engine::Subscription onA = transport.OnMessage.Add([&](const std::vector<std::uint8_t>& bytes) {
        if (bytes != Bytes("a"))
            return;
        transport.Send(Bytes("next"));
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (transport.PendingCallbacks() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        bQueuedDuringA = transport.PendingCallbacks() > 0;
    });
    transport.Connect();
    ASSERT_TRUE(Pump(transport, [&] { return !probe.Messages().empty(); }));

    ASSERT_TRUE(bQueuedDuringA);
    EXPECT_EQ(probe.Messages().size(), 1u) << "b waits for the next dispatch";
    transport.DispatchMessageQueue();
    ASSERT_EQ(probe.Messages().size(), 2u);
    EXPECT_EQ(probe.Messages()[1], Bytes("b"));
}

TEST(WebSocketTransport, FailedConnectGivesAnErrorAndThenACloseCode)
{
    const support::TestCertificate untrusted = support::TestCertificate::ForLocalhost();
    WebSocketTestServer tlsServer(WebSocketTestServer::Options{.certificate = untrusted});
    WebSocketTestServer refusingServer(WebSocketTestServer::Options{.handshake = WebSocketTestServer::Handshake::Refuse});
    struct Case {
        const char* how;
        std::string url;
        const char* close;
    };
    const Case cases[] = {
        {"nothing listens", "ws://127.0.0.1:" + std::to_string(WebSocketTestServer::ClosedPort()) + "/", "close:1006"},
        {"the upgrade is refused", refusingServer.Url(), "close:1006"},
        {"the certificate is not trusted", tlsServer.Url("/", "localhost"), "close:1015"},
        {"the address is malformed", "http://127.0.0.1/", "close:1006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        WebSocketTransport transport(c.url);
        TransportProbe probe(transport);

        transport.Connect();
        ASSERT_TRUE(Pump(transport, [&] { return probe.HasClose(); }));

        EXPECT_EQ(probe.Events(), (std::vector<std::string>{"error", c.close}));
        ASSERT_EQ(probe.Errors().size(), 1u);
        EXPECT_FALSE(probe.Errors()[0].empty());
        EXPECT_EQ(transport.State(), WebSocketState::Closed);
    }
}

TEST(WebSocketTransport, TrustedCertificateConnectsOverTls)
{
    const support::TestCertificate certificate = support::TestCertificate::ForLocalhost();
    WebSocketTestServer server(WebSocketTestServer::Options{.certificate = certificate, .onMessage = WebSocketTestServer::Echo()});
    WebSocketTransport transport(server.Url("/", "localhost"), net::TransportOptions{.extraCaPem = certificate.certificatePem});
    TransportProbe probe(transport);

    transport.Connect();
    ASSERT_TRUE(Pump(transport, [&] { return probe.Has("open"); })) << ::testing::PrintToString(probe.Errors());
    transport.Send(Bytes("secure"));
    ASSERT_TRUE(Pump(transport, [&] { return probe.Messages().size() == 1; }));
    EXPECT_EQ(probe.Messages()[0], Bytes("secure"));
}

TEST(WebSocketTransport, OwnCloseSendsTheStatusTheEngineAcceptsAndReportsTheCallersCode)
{
    for (auto [code, sent] : {std::pair{4000, 4000}, std::pair{1005, 1000}}) {
        SCOPED_TRACE(code);
        WebSocketTestServer server;
        WebSocketTransport transport(server.Url());
        TransportProbe probe(transport);
        transport.Connect();
        ASSERT_TRUE(Pump(transport, [&] { return probe.Has("open"); }));

        transport.Close(code, "bye");
        EXPECT_EQ(transport.State(), WebSocketState::Closing);
        const std::string expected = "close:" + std::to_string(code);
        ASSERT_TRUE(Pump(transport, [&] { return probe.Has(expected); }));

        ASSERT_TRUE(server.WaitForCloses(1));
        EXPECT_EQ(server.ReceivedCloses()[0].status, sent);
        EXPECT_EQ(server.ReceivedCloses()[0].reason, "bye");
        EXPECT_TRUE(Pump(transport, [&] { return transport.State() == WebSocketState::Closed; }));
    }
}

TEST(WebSocketTransport, SecondCloseWhileClosingIsRefused)
{
    // The server never reads, so the close handshake waits for the time-out.
    WebSocketTestServer server(WebSocketTestServer::Options{.readMessages = false});
    WebSocketTransport transport(server.Url(), net::TransportOptions{.closeTimeout = 300ms});
    TransportProbe probe(transport);
    transport.Connect();
    ASSERT_TRUE(Pump(transport, [&] { return probe.Has("open"); }));

    transport.Close(1000, "");
    EXPECT_EQ(RefusalOf<net::WebSocketStateException>([&] { transport.Close(1000, ""); }),
        "The connection is already closing.");
    EXPECT_EQ(RefusalOf<net::WebSocketStateException>([&] { transport.Send(Bytes("late")); }),
        "The connection is not open.");

    ASSERT_TRUE(Pump(transport, [&] { return probe.Has("close:1000"); }));
    EXPECT_EQ(transport.State(), WebSocketState::Closed);
}

TEST(WebSocketTransport, CloseBeforeTheConnectFinishedClosesAtOnceWithoutEvents)
{
    WebSocketTestServer server(WebSocketTestServer::Options{.handshake = WebSocketTestServer::Handshake::Stall});
    WebSocketTransport transport(server.Url());
    TransportProbe probe(transport);

    transport.Connect();
    transport.Close(1000, "");

    EXPECT_EQ(transport.State(), WebSocketState::Closed);
    Pump(transport, [] { return false; }, 100ms);
    EXPECT_TRUE(probe.Events().empty());
}

TEST(WebSocketTransport, ConnectsAgainAfterAClose)
{
    WebSocketTestServer server(WebSocketTestServer::Options{.onMessage = WebSocketTestServer::Echo()});
    WebSocketTransport transport(server.Url());
    TransportProbe probe(transport);

    transport.Connect();
    ASSERT_TRUE(Pump(transport, [&] { return probe.Has("open"); }));
    ASSERT_TRUE(server.WaitForSessions(1));
    server.SessionAt(0)->Close(1000, "");
    ASSERT_TRUE(Pump(transport, [&] { return transport.State() == WebSocketState::Closed && probe.HasClose(); }));

    transport.Connect();
    ASSERT_TRUE(Pump(transport, [&] { return probe.Events().size() == 3; }));
    EXPECT_EQ(probe.Events(), (std::vector<std::string>{"open", "close:1000", "open"}));
    transport.Send(Bytes("again"));
    ASSERT_TRUE(Pump(transport, [&] { return probe.Messages().size() == 1; }));
    EXPECT_TRUE(server.WaitForSessions(2));
}

TEST(WebSocketTransport, DestroyingAnOpenTransportEndsItsWorkers)
{
    WebSocketTestServer server;
    auto transport = std::make_unique<WebSocketTransport>(server.Url());
    TransportProbe probe(*transport);
    transport->Connect();
    ASSERT_TRUE(Pump(*transport, [&] { return probe.Has("open"); }));

    const auto started = std::chrono::steady_clock::now();
    transport.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

} // namespace
