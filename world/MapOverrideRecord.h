#pragma once

#include "foundation/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// What an override does to its cell; read from the override data by member name.
enum class MapOverrideKind {
    // The cell's own object is placed.
    None = 1,
    // The cell's object is replaced by the named prefab of the cell content.
    Replace = 2,
    // The cell stays empty and its world point is reported.
    Empty = 3,
};

// The kind a member name (TextConstants::OverrideKind*) stands for; nothing for another text.
std::optional<MapOverrideKind> ParseMapOverrideKind(std::string_view name);

// One per-cell override of the map data. The records' first member (a label) is not read.
struct MapOverrideRecord {
    // Elements 0 and 1: the world x and z of the cell (the grid cell times 5).
    std::vector<float> position;
    // The name of a MapOverrideKind member.
    std::string kind;
    // For Replace: the prefab's name in the cell content, and its rotation in degrees.
    std::string asset;
    int rotation = 0;
};

void from_json(const foundation::JsonValue& json, MapOverrideRecord& record);

} // namespace world
