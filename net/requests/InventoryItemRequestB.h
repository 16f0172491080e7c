#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Asks for an item or a page of the inventory.
struct InventoryItemRequestB {
    std::string Type { TextConstants::MessageTypeInventory };
    // Item or page, decimal text.
    std::optional<std::string> Item;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const InventoryItemRequestB& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberItem, request.Item)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
