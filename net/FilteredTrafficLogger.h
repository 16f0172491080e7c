#pragma once

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

#include <string>
#include <string_view>

namespace net {

class ServerConnection;

// Writes to the engine's log the sent and received texts that hold one of its six keywords; a
// failed reply among them with something to say is written as an error with its message text.
// Sent texts come from the connection's Sent event, where a login's secrets are already masked.
// Main thread only.
class FilteredTrafficLogger final : public engine::IInitializable, public engine::IDisposable {
public:
    explicit FilteredTrafficLogger(ServerConnection& connection);
    ~FilteredTrafficLogger() override;
    FilteredTrafficLogger(const FilteredTrafficLogger&) = delete;
    FilteredTrafficLogger& operator=(const FilteredTrafficLogger&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Holds one of the keywords, ignoring case; false for an empty text.
    static bool IsInteresting(std::string_view text);

private:
    void OnSent(const std::string& text);
    void OnMessage(const std::string& text);

    ServerConnection& m_connection;
    engine::Subscriptions m_subscriptions;
};

} // namespace net
