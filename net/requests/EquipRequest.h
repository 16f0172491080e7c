/*
 * Serializes the order to equip one item, under the type name that EquipRequestB uses to take one
 * off.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Equips an item.
struct EquipRequest {
    std::string Type { TextConstants::MessageTypeItems };
    // Decimal text.
    std::optional<std::string> Item;
    // Tells the two orders apart: without it the JSON would have the same members as
    // EquipRequestB's.
    std::string Status { TextConstants::StatusOk };
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const EquipRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberItem, request.Item)
        .Put(TextConstants::MemberStatus, request.Status)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
