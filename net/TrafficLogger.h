#pragma once

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

#include <functional>
#include <string>
#include <string_view>

namespace net {

class BattleRequestGate;
class ServerConnection;
struct PlayerSession;

// Writes the battle traffic to the engine's log and the debug log buffer (tag Traffic): every
// sent and received text that holds one of its keywords, and the gate's busy changes. Battle
// states and board layouts are written member by member, for developers to read. Sent texts come
// from the connection's Sent event, where a login's secrets are already masked. Main thread only.
class TrafficLogger final : public engine::IInitializable, public engine::IDisposable {
public:
    // Resolves the gate on Initialize, not before: the gate may be built after the logger.
    using GateResolver = std::function<BattleRequestGate&()>;

    TrafficLogger(ServerConnection& connection, GateResolver gate, const PlayerSession& session);
    ~TrafficLogger() override;
    TrafficLogger(const TrafficLogger&) = delete;
    TrafficLogger& operator=(const TrafficLogger&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Holds one of the nine keywords, ignoring case; false for an empty text.
    static bool IsInteresting(std::string_view text);
    // To the engine's log (information) and the debug log buffer.
    static void Write(std::string_view line);

private:
    void OnSent(const std::string& text);
    void OnMessage(const std::string& text);
    void OnBusyChanged(bool busy);
    void WriteStateDump(std::string_view kind, std::string_view type, const std::string& text);
    void WriteBoardDump(const std::string& text);
    std::string_view PlayerName() const;
    bool GateBusy() const;

    ServerConnection& m_connection;
    GateResolver m_resolveGate;
    const PlayerSession& m_session;
    BattleRequestGate* m_gate = nullptr;
    engine::Subscriptions m_subscriptions;
    engine::Subscription m_busy;
};

} // namespace net
