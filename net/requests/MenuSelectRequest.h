/*
 * Serializes a selection as a menu id and the selected text, under the type name that the menu
 * command requests share.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A selection in a server menu.
struct MenuSelectRequest {
    std::string Type { TextConstants::MessageTypeCommand };
    // The menu is named here, whereas MenuCommandRequest sends a button's command with no menu id.
    std::optional<std::string> MenuId;
    std::optional<std::string> Selection;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const MenuSelectRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberMenuId, request.MenuId)
        .Put(TextConstants::MemberSelection, request.Selection)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
