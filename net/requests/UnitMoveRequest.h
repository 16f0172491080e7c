/*
 * Serializes a unit's move as a flat message, not as an envelope payload like UnitTargetPayload.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <array>
#include <optional>
#include <string>

namespace net {

// Moves a unit.
struct UnitMoveRequest {
    std::string Type { TextConstants::MessageTypeUnit1 };
    // Carried as floats, whereas UnitTargetPayload carries texts; unset is distinct from (0, 0,
    // 0).
    std::optional<std::array<float, 3>> Position;
    int State = 0;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const UnitMoveRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberPosition, request.Position)
        .Put(TextConstants::MemberState, request.State)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
