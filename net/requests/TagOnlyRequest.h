#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <string>
#include <string_view>

namespace net {

// A request of a type name and the request tag alone. Each type name makes a type of its own.
template<const std::string_view& TypeName>
struct TagOnlyRequest {
    std::string Type { TypeName };
    std::string Tag { TextConstants::RequestTag };
};

template<const std::string_view& TypeName>
void to_json(JsonWriter& writer, const TagOnlyRequest<TypeName>& request)
{
    writer.Put(TextConstants::MemberType, request.Type).Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
