#pragma once

#include "foundation/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

namespace net {

// A place in the world: a placement index and a position.
struct Placement {
    int Index = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    bool operator==(const Placement&) const = default;
};

// Members TextConstants::MemberIndex, MemberCellX, MemberCellY and MemberZ.
void from_json(const foundation::JsonValue& json, Placement& placement);

} // namespace net
