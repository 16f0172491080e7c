/*
 * Serializes a request for a single item under its own type constant, whereas
 * InventoryItemRequestB shares the one of InventoryRequest.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Asks for one item of the inventory.
struct InventoryItemRequest {
    std::string Type { TextConstants::InventoryItemType };
    // Decimal text.
    std::optional<std::string> Item;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const InventoryItemRequest& request)
{
    // An unset item is left out, so only type and tag remain.
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberItem, request.Item)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
