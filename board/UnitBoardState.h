#pragma once

#include "net/BoardUnit.h"

#include "engine/math/Vector2Int.h"
#include "foundation/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace board {

// One unit of a battle state as the unit board view reads it: what it shows and where. The gate
// hands a selected entry back unchanged through BattleRequestGate::UnitSelected.
struct UnitBoardEntry : net::BoardUnit {
    std::string Name;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // 1 shows the unit's effect.
    std::int32_t Status = 0;
    std::int32_t Type = 0;
    std::int32_t Variant = 0;

    engine::Vector2Int Cell() const { return { X, Y }; }
};

// The part of a battle state the unit board view shows: the board size, the units and the cells
// of the board objects (their kind plays no part).
struct UnitBoardState {
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    std::vector<UnitBoardEntry> Units;
    std::vector<engine::Vector2Int> Objects;

    // Null, with a logged error, when the text is not a readable state.
    static std::optional<UnitBoardState> Read(const std::string& text);
};

void from_json(const foundation::JsonValue& json, UnitBoardEntry& entry);
void from_json(const foundation::JsonValue& json, UnitBoardState& state);

} // namespace board
