/*
 * Serializes a pressed menu button as its command text.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A server menu's button.
struct MenuCommandRequest {
    // The other menu command requests use this type name too, so the members beside it tell them
    // apart: here a command without a status.
    std::string Type { TextConstants::MessageTypeCommand };
    // The pressed button's command text.
    std::optional<std::string> Command;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const MenuCommandRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberCommand, request.Command)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
