/*
 * Reads pushed chat lines and history replies from JSON. Each from_json fills the server message
 * part first and then its own members. The channel code alone goes through ReadCode, which turns
 * an unusable value into "no code".
 */
#include "chat/ChatMessage.h"

#include "chat/TextConstantsChat.h"
#include "foundation/json/JsonFields.h"
#include "net/TextConstantsNet.h"

#include <charconv>

namespace chat {

namespace {

std::optional<std::int64_t> ReadCode(const foundation::JsonValue& value)
{
    // Integers are taken directly, since a double holds them exactly only up to 2^53. Other
    // numbers lose their fraction below: 12.7 becomes 12.
    if (value.Type() == foundation::JsonType::Integer)
        return value.GetInt64();
    if (value.IsNumber()) {
        const double number = value.GetDouble();
        // Out of range a conversion would be undefined.
        if (number >= -9.2e18 && number <= 9.2e18)
            return static_cast<std::int64_t>(number);
        return std::nullopt;
    }
    if (!value.IsString())
        return std::nullopt;
    return ParseChannelCode(value.GetString());
}

} // namespace

std::optional<std::int64_t> ParseChannelCode(std::string_view text)
{
    std::int64_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // from_chars accepts neither a leading blank nor a plus sign and reports overflow as an error.
    // The end check refuses a rest, so "12a" is no code while "-5" is.
    if (text.empty() || error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return code;
}

void from_json(const foundation::JsonValue& json, ChatMessage& message)
{
    net::from_json(json, static_cast<net::ServerMessage&>(message));
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::MessageType, message.MessageText);
    JsonFields::Read(json, TextConstants::ChatSenderKey, message.Sender);
    JsonFields::Read(json, TextConstants::ChatSenderDisplayKey, message.SenderDisplay);
    JsonFields::Read(json, TextConstants::ChatChannelKey, message.ChannelText);
    JsonFields::Read(json, TextConstants::ChatKindKey, message.ChatKind);
    JsonFields::Read(json, TextConstants::ChatAltKindKey, message.AltKind);
    JsonFields::ReadWith(json, TextConstants::ChatCodeKey, message.ChannelCode, ReadCode);
    JsonFields::Read(json, TextConstants::ChatTimeKey, message.Time);
    JsonFields::Read(json, TextConstants::ChatMessageIdKey, message.MessageId);
}

void from_json(const foundation::JsonValue& json, ChatHistoryReply& reply)
{
    net::from_json(json, static_cast<net::ServerMessage&>(reply));
    // Both tables stay raw JSON here; ChatService reads their rows later and can skip a bad one
    // without losing the reply.
    foundation::JsonFields::Read(json, TextConstants::ChatUsersMember, reply.Users);
    foundation::JsonFields::Read(json, TextConstants::ChatLinesMember, reply.Lines);
}

} // namespace chat
