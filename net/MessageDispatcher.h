#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace foundation {
class TextSubstitutionTable;
}

namespace net {

class BattleRequestGate;
class ErrorNoticePresenter;
class ServerConnection;
struct ServerMessage;

// Routes every failed reply that has something to say: it logs the raw text to the debug log
// buffer, then hands a battle reply to the battle request gate (unless the gate reports it
// itself) and any other reply to the engine's error log and the error notices. Good replies and
// failed ones without text are left to the features. A failed login reply is the connection
// flow's to show: it is logged and not presented here. Main thread only.
class MessageDispatcher {
public:
    // Subscribes to the connection's received messages until the dispatcher goes. Without a gate
    // (null) battle replies are logged and dropped.
    MessageDispatcher(ServerConnection& connection, const foundation::TextSubstitutionTable& textLookup,
        ErrorNoticePresenter& noticePresenter, BattleRequestGate* gate);
    MessageDispatcher(const MessageDispatcher&) = delete;
    MessageDispatcher& operator=(const MessageDispatcher&) = delete;

    void OnMessage(const ServerMessage& message, const std::string& text);

    // A battle marker in the type or the kind, or a battle text marker in the raw text.
    static bool IsBattleMessage(const ServerMessage& message, std::string_view text);
    // One of the six battle markers in the value, ignoring case; false for an empty value.
    static bool ContainsBattleMarker(std::string_view value);
    // A failed reply that the gate's own handler reports (BattleRequestGate::ReportsOwnFailure).
    static bool IsGateReply(const ServerMessage& message);

private:
    ServerConnection& m_connection;
    const foundation::TextSubstitutionTable& m_textLookup;
    ErrorNoticePresenter& m_noticePresenter;
    BattleRequestGate* m_gate;
    engine::Subscriptions m_subscriptions;
};

} // namespace net
