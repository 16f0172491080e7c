#include "chat/ChatMessage.h"

#include "chat/TextConstantsChat.h"
#include "foundation/JsonFields.h"
#include "net/TextConstantsNet.h"

#include <charconv>

namespace chat {

namespace {

std::optional<std::int64_t> ReadCode(const nlohmann::json& value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Out of range a conversion would be undefined.
        if (number >= -9.2e18 && number <= 9.2e18)
            return static_cast<std::int64_t>(number);
        return std::nullopt;
    }
    if (!value.is_string())
        return std::nullopt;
    return ParseChannelCode(value.get_ref<const std::string&>());
}

} // namespace

std::optional<std::int64_t> ParseChannelCode(std::string_view text)
{
    std::int64_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (text.empty() || error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return code;
}

void from_json(const nlohmann::json& json, ChatMessage& message)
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

void from_json(const nlohmann::json& json, ChatHistoryReply& reply)
{
    net::from_json(json, static_cast<net::ServerMessage&>(reply));
    if (const auto users = json.find(TextConstants::ChatUsersMember); users != json.end())
        reply.Users = *users;
    if (const auto lines = json.find(TextConstants::ChatLinesMember); lines != json.end())
        reply.Lines = *lines;
}

} // namespace chat
