#pragma once

#include "net/ServerConnection.h"
#include "engine/core/Subscription.h"

#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ConfigTableLoader.h"
#include "foundation/logging/ILogSink.h"

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

// A frame loop and a client connection to a fake game server over loopback, configured from
// the server's own record. Tests drive the connection's per-frame pump with Pump, and frames of
// the manual clock with Step.
class LoopbackWorld : public ::testing::Test {
protected:
    LoopbackWorld()
    {
        engine::Application::SetVersion("1.5");
        foundation::ConfigTableLoader::LoadText(server.ClientConfigText());
        connection = std::make_unique<net::ServerConnection>(m_sink);
        subscriptions += connection->Opened.Add([this] { m_opened = true; });
    }
    ~LoopbackWorld() override
    {
        connection.reset();
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Application::ResetForTests();
    }

    void ConnectAndWait()
    {
        connection->Connect();
        ASSERT_TRUE(Pump([this] { return m_opened; }));
        ASSERT_TRUE(server.WaitForConnections(1));
    }

    bool Pump(const std::function<bool()>& done)
    {
        return support::PumpUntil([this] { connection->DispatchReceived(); }, done);
    }

    // One frame per second of the manual clock, pumping the connection in each.
    void StepSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            connection->DispatchReceived();
            player.Step(1.0f);
        }
    }

    // Waits until the server has received `count` texts in all, then returns them.
    std::vector<std::string> ServerTexts(std::size_t count)
    {
        EXPECT_TRUE(server.WaitForTexts(count));
        return server.ReceivedTexts();
    }

    // The marker text SendMarkerAndWait sends.
    static constexpr const char* MarkerText = R"({"type":"testMarker"})";

    // Sends a marker text and waits until the server has it. The connection sends in order, so
    // everything the client sent before has then arrived: a test checks that something was not
    // sent without waiting on time.
    bool SendMarkerAndWait()
    {
        const std::size_t before = server.ReceivedTexts().size();
        connection->Send(MarkerText);
        return support::PumpUntil([] { }, [&] {
            const auto texts = server.ReceivedTexts();
            for (std::size_t i = before; i < texts.size(); ++i)
                if (texts[i] == MarkerText)
                    return true;
            return false;
        });
    }

    support::ScopedPersistentData data;
    support::FakeGameServer server;
    engine::Player player;
    std::unique_ptr<net::ServerConnection> connection;

private:
    foundation::SilentLogSink m_sink;
    bool m_opened = false;
    engine::Subscriptions subscriptions;
};

} // namespace nettest
