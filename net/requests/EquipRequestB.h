/*
 * Serializes the order to take an item off, with the type, item and tag of EquipRequest but no
 * status.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Takes an item off.
struct EquipRequestB {
    std::string Type { TextConstants::MessageTypeItems };
    // Decimal text.
    std::optional<std::string> Item;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const EquipRequestB& request)
{
    // Writing a status here would make this look like EquipRequest.
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberItem, request.Item)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
