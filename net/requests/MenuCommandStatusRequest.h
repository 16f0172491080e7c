/*
 * Serializes the type, command and tag of MenuCommandRequest plus a status, the one member that
 * marks the button as confirmed.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A server menu's button, confirmed.
struct MenuCommandStatusRequest {
    std::string Type { TextConstants::MessageTypeCommand };
    // Must be set by the sender: unset, it is left out and the message confirms no named command.
    std::optional<std::string> Command;
    std::string Status { TextConstants::StatusOk };
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const MenuCommandStatusRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberCommand, request.Command)
        .Put(TextConstants::MemberStatus, request.Status)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
