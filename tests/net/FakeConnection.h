#pragma once

#include "net/ServerConnection.h"
#include "engine/core/Subscription.h"

#include "foundation/settings/ClientConfig.h"
#include "foundation/logging/ILogSink.h"

#include "tests/net/FakeTransport.h"

#include <memory>
#include <string>
#include <vector>

namespace nettest {

// An open server connection over a fake transport: the test hands it received texts with
// Receive, which raises them as the per-frame pump would, and reads what was sent (as logged:
// secrets masked) from `sent`.
class FakeConnection {
public:
    FakeConnection()
    {
        foundation::ClientConfig config;
        config.serverAddress = "ws://127.0.0.1:1/";
        config.scramblingKeyText = "test-key";
        foundation::ClientConfig::SetCurrent(config);
        connection = std::make_unique<net::ServerConnection>(m_sink, std::make_unique<FakeTransport>());
        connection->Connect();
        subscriptions += connection->Sent.Add([this](const std::string& text) { sent.push_back(text); });
    }
    ~FakeConnection()
    {
        connection.reset();
        foundation::ClientConfig::ClearCurrentForTests();
    }
    FakeConnection(const FakeConnection&) = delete;
    FakeConnection& operator=(const FakeConnection&) = delete;

    void Receive(const std::string& text) { connection->MessageReceived.Raise(text); }

    std::unique_ptr<net::ServerConnection> connection;
    std::vector<std::string> sent;

private:
    foundation::SilentLogSink m_sink;
    engine::Subscriptions subscriptions;
};

} // namespace nettest
