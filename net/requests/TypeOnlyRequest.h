#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <string>
#include <string_view>

namespace net {

// A request of a type name alone. Each type name makes a type of its own.
template<const std::string_view& TypeName>
struct TypeOnlyRequest {
    std::string Type { TypeName };
};

template<const std::string_view& TypeName>
void to_json(JsonWriter& writer, const TypeOnlyRequest<TypeName>& request)
{
    writer.Put(TextConstants::MemberType, request.Type);
}

} // namespace net
