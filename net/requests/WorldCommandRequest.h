#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A numbered world command. It carries no request tag.
struct WorldCommandRequest {
    std::string Type { TextConstants::WorldCommandType };
    // The decimal text of the number; unset when there is none.
    std::optional<std::string> Argument;
};

inline void to_json(JsonWriter& writer, const WorldCommandRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberArgument, request.Argument);
}

} // namespace net
