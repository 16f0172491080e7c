/*
 * Builds the JSON message for leaving a battle; type and tag have defaults, so a sender sets only
 * the battle id.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Leaves the battle.
struct BattleIdRequest {
    std::string Type { TextConstants::MessageTypeLeave };
    // Without an id this member drops out of the JSON.
    std::optional<std::string> BattleId;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const BattleIdRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberBattleId, request.BattleId)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
