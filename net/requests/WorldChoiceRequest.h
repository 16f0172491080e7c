/*
 * Serializes a choice, held as text, between the type name and the request tag.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// A choice of the world controller.
struct WorldChoiceRequest {
    std::string Type { TextConstants::WorldChoiceType };
    // Has no default: a sender that skips it produces a message of type and tag alone.
    std::optional<std::string> Choice;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const WorldChoiceRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberChoice, request.Choice)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
