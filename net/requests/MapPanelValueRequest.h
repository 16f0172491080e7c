#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A row of the reply list panel was clicked.
struct MapPanelValueRequest {
    std::string Type { TextConstants::MessageTypeMenu2 };
    // The text form of the clicked row's first element.
    std::optional<std::string> Value;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const MapPanelValueRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberValue, request.Value)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
