#pragma once

#include "chat/TextConstantsChat.h"
#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace chat {

// One chat line the player sends: to a channel (by its wire name) or to one person.
struct ChatSendRequest {
    std::string Type {TextConstants::MessageType};
    std::string Text;
    // Absent for a line to a person and for channel 0.
    std::optional<std::string> Channel;
    // The addressee's user name; absent for a channel line.
    std::optional<std::string> Target;
};

inline void to_json(net::JsonWriter& writer, const ChatSendRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::ChatSendTextMember, request.Text)
        .Put(TextConstants::ChatSendChannelMember, request.Channel)
        .Put(TextConstants::ChatSendTargetMember, request.Target);
}

} // namespace chat
