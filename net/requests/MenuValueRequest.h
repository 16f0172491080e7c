/*
 * Serializes a number chosen in a menu, with the menu id and a status that starts as StatusOk.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A value chosen in a server menu.
struct MenuValueRequest {
    std::string Type { TextConstants::MessageTypeCommand };
    std::optional<std::string> MenuId;
    std::string Status { TextConstants::StatusOk };
    // Not optional, so it is always written: a value that was never set looks the same as a chosen
    // 0.
    int Value = 0;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const MenuValueRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberMenuId, request.MenuId)
        .Put(TextConstants::MemberStatus, request.Status)
        .Put(TextConstants::MemberValue, request.Value)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
