#pragma once

#include "net/JsonValueText.h"
#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Asks for the state of the battle that the login reply named.
struct BattleStateRequest {
    std::string Type { TextConstants::MessageTypeBattleState };
    // The login reply's running battle, as the JSON value it came as.
    std::optional<JsonValueText> Value;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const BattleStateRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberValue, request.Value)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
