#pragma once

#include "net/ServerMessage.h"

#include <nlohmann/json.hpp>

namespace net {

// The two messages that carry lists of objects to place: rows of (x, z, code) in a table that
// MessageRows::ReadPointRows walks. The table is kept as it arrived (null when absent).
struct PlacementListA : ServerMessage {
    nlohmann::json Table;
};
struct PlacementListB : ServerMessage {
    nlohmann::json Table;
};

void from_json(const nlohmann::json& json, PlacementListA& list);
void from_json(const nlohmann::json& json, PlacementListB& list);

} // namespace net
