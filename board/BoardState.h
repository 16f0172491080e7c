#pragma once

#include "net/BoardStateMessage.h"
#include "net/BoardUnit.h"

#include "foundation/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace board {

// One unit of a battle state as the board reads it. The gate hands a selected entry back
// unchanged through BattleRequestGate::UnitSelected.
struct BoardUnitEntry : net::BoardUnit {
    std::string Name;
    // The cell: column and row.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t HitPoints = 0;
    std::int32_t HitPointsMax = 0;
    // Two units are opponents when their sides differ.
    std::int32_t Side = 0;
    // 1 lights the unit's first effect.
    std::int32_t Status = 0;
    std::int32_t Type = 0;
    std::int32_t Variant = 0;
    // The ids that count as the same player's; the first two double as the unit's alternative
    // names, the third as the name of a type-7 unit.
    std::string Related1;
    std::string Related2;
    std::string Related3;
    // FlagFirstEffect and FlagSecondEffect.
    std::int32_t Flags = 0;

    static constexpr std::int32_t FlagFirstEffect = 8;
    static constexpr std::int32_t FlagSecondEffect = 32;
};

// A thing standing on a board cell; its kind picks its prefab.
struct BoardObjectEntry {
    std::uint8_t Kind = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A marked cell of the board.
struct BoardCellItem {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A battle state as the board reads it from the text the gate hands over.
struct BoardState : net::BoardStateMessage {
    std::optional<std::vector<BoardUnitEntry>> Units;
    std::optional<std::vector<BoardObjectEntry>> Objects;
    std::vector<BoardCellItem> MarksA;
    std::vector<BoardCellItem> MarksB;
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;

    // The first list of marked cells when it has any, else the second.
    const std::vector<BoardCellItem>& GetItems() const { return MarksA.empty() ? MarksB : MarksA; }

    // Null, with a logged error, when the text is not a readable state.
    static std::optional<BoardState> Read(const std::string& text);
};

void from_json(const foundation::JsonValue& json, BoardUnitEntry& entry);
void from_json(const foundation::JsonValue& json, BoardObjectEntry& entry);
void from_json(const foundation::JsonValue& json, BoardCellItem& item);
void from_json(const foundation::JsonValue& json, BoardState& state);

} // namespace board
