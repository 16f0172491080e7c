#include "net/WebSocketClientAdapter.h"

#include "net/WebSocketException.h"

#include "tests/net/TransportProbe.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/WebSocketTestServer.h"

#include <gtest/gtest.h>

namespace {

using net::WebSocketClientAdapter;
using net::WebSocketState;
using nettest::Bytes;
using nettest::TransportProbe;
using support::WebSocketTestServer;

// The adapter raises on its own thread: waiting needs no dispatch.
bool WaitFor(const std::function<bool()>& done)
{
    return support::PumpUntil([] { }, done);
}

TEST(WebSocketClientAdapter, RaisesItsEventsOnItsOwnThreadWithoutAQueue)
{
    WebSocketTestServer server(WebSocketTestServer::Options{.onMessage = [](auto& session, const auto& message) {
        session.SendBinary({});
        session.SendBinary(message.data);
        session.Close(4000, "done");
    }});
    WebSocketClientAdapter adapter(server.Url());
    TransportProbe probe(adapter);

    adapter.Connect();
    ASSERT_TRUE(WaitFor([&] { return probe.Has("open"); }));
    EXPECT_EQ(adapter.State(), WebSocketState::Open);
    EXPECT_THROW(adapter.Connect(), net::WebSocketStateException);
    adapter.Send(Bytes("ping"));
    ASSERT_TRUE(WaitFor([&] { return probe.HasClose(); }));

    EXPECT_EQ(probe.Events(), (std::vector<std::string>{"open", "message", "close:1004"})) << "the empty message is dropped";
    EXPECT_EQ(probe.Messages()[0], Bytes("ping"));
    for (std::thread::id thread : probe.Threads())
        EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(adapter.State(), WebSocketState::Closed);
    EXPECT_THROW(adapter.Close(1000, ""), net::WebSocketStateException);
    EXPECT_THROW(adapter.Send(Bytes("late")), net::WebSocketStateException);
}

TEST(WebSocketClientAdapter, OwnCloseEndsWithTheEchoedCode)
{
    WebSocketTestServer server;
    WebSocketClientAdapter adapter(server.Url());
    TransportProbe probe(adapter);
    adapter.Connect();
    ASSERT_TRUE(WaitFor([&] { return probe.Has("open"); }));

    adapter.Close(1001, "away");

    ASSERT_TRUE(WaitFor([&] { return probe.HasClose(); }));
    EXPECT_EQ(probe.Events().back(), "close:1001");
    ASSERT_TRUE(server.WaitForCloses(1));
    EXPECT_EQ(server.ReceivedCloses()[0].status, 1001);
}

TEST(WebSocketClientAdapter, FailedConnectGivesAnErrorAndAnAbnormalClose)
{
    WebSocketClientAdapter adapter("ws://127.0.0.1:" + std::to_string(WebSocketTestServer::ClosedPort()) + "/");
    TransportProbe probe(adapter);
    adapter.Connect();
    ASSERT_TRUE(WaitFor([&] { return probe.HasClose(); }));
    EXPECT_EQ(probe.Events(), (std::vector<std::string>{"error", "close:1006"}));
}

} // namespace
