#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Sent by a panel each time it is shown. It carries no request tag.
struct MenuTimeRequest {
    std::string Type { TextConstants::MenuCommandText };
    // TextConstants::MenuTimeValue, set by the sender.
    std::optional<std::string> Field;
    // A member of the record that the panel shows.
    std::optional<std::string> Value;
};

inline void to_json(JsonWriter& writer, const MenuTimeRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberField, request.Field)
        .Put(TextConstants::MemberValue, request.Value);
}

} // namespace net
