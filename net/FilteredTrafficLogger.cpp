/*
 * Narrows the connection's traffic down to the texts that hold a keyword and logs them. Initialize
 * subscribes to the connection's two events and Dispose ends the subscriptions. In between, a sent
 * text is logged as an excerpt, while a received one is parsed for a short head that goes in front
 * of its masked text.
 */
#include "net/FilteredTrafficLogger.h"

#include "net/JsonHelper.h"
#include "net/LogExcerpt.h"
#include "net/SecretMasker.h"
#include "net/MessageText.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsGate.h"
#include "net/TextMatch.h"

#include "engine/core/Log.h"
#include "foundation/text/CompositeFormat.h"

#include <array>
#include <utility>

namespace net {

namespace {

constexpr std::array<std::string_view, 6> Keywords { TextConstants::FilterKeyword1, TextConstants::BattleTextMarker3,
    TextConstants::FilterKeyword3, TextConstants::FilterKeyword4, TextConstants::FilterKeyword5,
    TextConstants::FilterKeyword6 };

} // namespace

FilteredTrafficLogger::FilteredTrafficLogger(ServerConnection& connection)
    : m_connection(connection)
{
}

FilteredTrafficLogger::~FilteredTrafficLogger() { Dispose(); }

void FilteredTrafficLogger::Initialize()
{
    // Both handlers capture this, so the subscriptions must end before the object does; the
    // destructor sees to that through Dispose.
    m_subscriptions += m_connection.Sent.Add([this](const std::string& text) { OnSent(text); });
    m_subscriptions += m_connection.MessageReceived.Add([this](const std::string& text) { OnMessage(text); });
}

void FilteredTrafficLogger::Dispose() { m_subscriptions.Clear(); }

bool FilteredTrafficLogger::IsInteresting(std::string_view text)
{
    return TextMatch::ContainsAnyIgnoreCase(text, Keywords);
}

void FilteredTrafficLogger::OnSent(const std::string& text)
{
    if (IsInteresting(text))
        engine::Debug::Log(std::string(TextConstants::FilterSentPrefix) + LogExcerpt::Of(text));
}

void FilteredTrafficLogger::OnMessage(const std::string& text)
{
    if (!IsInteresting(text))
        return;
    // Parsed after the keyword test, so that other traffic costs no parse here. A text that cannot
    // be read is still logged, with a fixed head.
    const auto message = JsonHelper::ParseMessage(text);
    const std::string head = message
        ? foundation::CompositeFormat::Format(TextConstants::FilterHeadFormat,
              { message->Type,
                  ServerMessage::IsOk(*message) ? TextConstants::TrafficTrueText : TextConstants::TrafficFalseText })
        : std::string(TextConstants::FilterHeadUnreadable);
    // An error line needs a readable message that is not OK and has a text; a failed reply without
    // one goes on to the ordinary line below.
    if (message && !ServerMessage::IsOk(*message) && MessageText::HasText(&*message)) {
        engine::Debug::LogError(std::string(TextConstants::FilterErrorPrefix) + head
            + std::string(TextConstants::FilterErrorMiddle) + LogExcerpt::Of(MessageText::Text(&*message, nullptr))
            + std::string(TextConstants::TextSeparator) + SecretMasker::ForLog(text));
        return;
    }
    engine::Debug::Log(std::string(TextConstants::FilterMessagePrefix) + head
        + std::string(TextConstants::FilterMessageMiddle) + SecretMasker::ForLog(text));
}

} // namespace net
