#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A board cell picked for a command of the button grid menu.
struct MenuPairRequest {
    std::string Type { TextConstants::MessageTypeCommand };
    std::optional<std::string> MenuId;
    // Decimal texts.
    std::optional<std::string> CellX;
    std::optional<std::string> CellY;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const MenuPairRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberMenuId, request.MenuId)
        .Put(TextConstants::MemberCellX, request.CellX)
        .Put(TextConstants::MemberCellY, request.CellY)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
