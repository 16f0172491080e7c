#include "net/MessageDispatcher.h"

#include "net/BattleRequestGate.h"
#include "net/ErrorNoticePresenter.h"
#include "net/JsonHelper.h"
#include "net/LogExcerpt.h"
#include "net/SecretMasker.h"
#include "net/MessageText.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsGate.h"
#include "net/TextMatch.h"

#include "engine/core/Log.h"
#include "foundation/logging/DebugLogBuffer.h"

#include <array>

namespace net {

namespace {

constexpr std::array<std::string_view, 6> BattleMarkers { TextConstants::MessageTypeTurn,
    TextConstants::MessageTypeCellAction, TextConstants::MessageTypeCommand, TextConstants::ExitMarker,
    TextConstants::MessageMarker, TextConstants::MessageTypeBattleState };

constexpr std::array<std::string_view, 5> BattleTextMarkers { TextConstants::BattleTextMarker1,
    TextConstants::BattleTextMarker2, TextConstants::BattleTextMarker3, TextConstants::BattleTextMarker4,
    TextConstants::BattleTextMarker5 };

} // namespace

MessageDispatcher::MessageDispatcher(ServerConnection& connection,
    const foundation::TextSubstitutionTable& textLookup, ErrorNoticePresenter& noticePresenter, BattleRequestGate* gate)
    : m_connection(connection)
    , m_textLookup(textLookup)
    , m_noticePresenter(noticePresenter)
    , m_gate(gate)
{
    m_subscriptions += m_connection.OnAny([this](const ServerMessage& message, const std::string& text) { OnMessage(message, text); });
    m_subscriptions += m_connection.OnUnreadable([](const std::string& reason, const std::string&) {
        engine::Debug::LogWarning(std::string(TextConstants::DispatcherUnreadableLog) + reason);
    });
}

void MessageDispatcher::OnMessage(const ServerMessage& message, const std::string& text)
{
    if (ServerMessage::IsOk(message) || !MessageText::HasText(&message))
        return;

    const bool battle = IsBattleMessage(message, text);
    const std::string logged = SecretMasker::ForLog(text);
    foundation::DebugLogBuffer::Append(foundation::DebugLogTag::Message, logged);
    if (battle) {
        if (!IsGateReply(message) && m_gate)
            m_gate->ShowError(message, text);
        return;
    }
    engine::Debug::LogError(LogExcerpt::Of(MessageText::Describe(&message, logged, &m_textLookup)));
    // The connection flow shows every failed login reply in a dialog of its own.
    if (message.Type == TextConstants::LoginType)
        return;
    (void)m_noticePresenter.Present(message, text);
}

bool MessageDispatcher::IsBattleMessage(const ServerMessage& message, std::string_view text)
{
    return ContainsBattleMarker(message.Type) || ContainsBattleMarker(message.Kind)
        || TextMatch::ContainsAnyIgnoreCase(text, BattleTextMarkers);
}

bool MessageDispatcher::ContainsBattleMarker(std::string_view value)
{
    return TextMatch::ContainsAnyIgnoreCase(value, BattleMarkers);
}

bool MessageDispatcher::IsGateReply(const ServerMessage& message)
{
    return BattleRequestGate::ReportsOwnFailure(message);
}

} // namespace net
