/*
 * Serializes the avatar's position and heading together with a state number.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <array>
#include <optional>
#include <string>

namespace net {

// Reports the avatar's position.
struct WorldPositionRequest {
    std::string Type { TextConstants::MessageTypeWorld2 };
    // Only the position can be unset; heading and state are plain numbers and are written even
    // when they are still 0.
    std::optional<std::array<float, 3>> Position;
    // Degrees about the vertical axis.
    float Heading = 0.0f;
    std::string Tag { TextConstants::RequestTag };
    int State = 0;
};

inline void to_json(JsonWriter& writer, const WorldPositionRequest& request)
{
    // State comes after the tag here, whereas UnitMoveRequest writes it before.
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberPosition, request.Position)
        .Put(TextConstants::MemberHeading, request.Heading)
        .Put(TextConstants::MemberTag, request.Tag)
        .Put(TextConstants::MemberState, request.State);
}

} // namespace net
