#pragma once

#include "foundation/json/JsonValue.h"

#include "net/ServerMessage.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace net {

// A battle state as the protocol layer reads it: the server message and the battle's id. The
// board and the battle screen read the rest of the state from the same text with their own
// records (BattleRequestGate::StateReceived hands them the text).
struct BoardStateMessage : ServerMessage {
    std::string BattleId;
};

void from_json(const foundation::JsonValue& json, BoardStateMessage& message);

} // namespace net
