#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Asks for a page or a category of the item list.
struct ItemListRequest {
    std::string Type { TextConstants::ItemListType };
    // A decimal text, or a text given by a menu.
    std::optional<std::string> Page;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const ItemListRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberPage, request.Page)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
