#pragma once

#include "foundation/json/JsonDocument.h"
#include "foundation/json/JsonValue.h"

#include "net/ServerMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chat {

// A chat line the server pushes: a server message with the line's own members. Texts that are
// null or absent read as empty; a text member of another JSON type makes the message unreadable.
struct ChatMessage : net::ServerMessage {
    // The member named TextConstants::MessageType.
    std::string MessageText;
    std::string Sender;
    std::string SenderDisplay;
    std::string ChannelText;
    std::string ChatKind;
    std::string AltKind;
    // Read tolerantly: a number, or a text of a decimal number; anything else is no code.
    std::optional<std::int64_t> ChannelCode;
    std::string Time;
    std::string MessageId;
};

void from_json(const foundation::JsonValue& json, ChatMessage& message);

// A channel code written as a text: decimal digits, an optional leading minus, nothing around
// them; anything else is no code.
std::optional<std::int64_t> ParseChannelCode(std::string_view text);

// The answer to a history request: the users table and the lines table, each null when absent.
struct ChatHistoryReply : net::ServerMessage {
    foundation::JsonNode Users;
    foundation::JsonNode Lines;
};

void from_json(const foundation::JsonValue& json, ChatHistoryReply& reply);

} // namespace chat
