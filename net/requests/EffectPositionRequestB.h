/*
 * Serializes an effect's id together with its position, under a different type constant from the
 * one EffectPositionRequest asks with.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <array>
#include <optional>
#include <string>

namespace net {

// Reports where an effect is.
struct EffectPositionRequestB {
    std::string Type { TextConstants::EffectPositionType };
    int EffectId = 0;
    // Optional so that "no position" stays distinct from a real position of (0, 0, 0).
    std::optional<std::array<float, 3>> Position;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const EffectPositionRequestB& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberEffectId, request.EffectId)
        .Put(TextConstants::MemberPosition, request.Position)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
