#pragma once

#include "foundation/json/JsonDocument.h"

#include "net/ServerMessage.h"

namespace net {

// The two messages that carry lists of objects to place: rows of (x, z, code) in a table that
// MessageRows::ReadPointRows walks. The table is kept as it arrived (null when absent).
struct PlacementListA : ServerMessage {
    foundation::JsonNode Table;
};
struct PlacementListB : ServerMessage {
    foundation::JsonNode Table;
};

void from_json(const foundation::JsonValue& json, PlacementListA& list);
void from_json(const foundation::JsonValue& json, PlacementListB& list);

} // namespace net
