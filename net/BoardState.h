#pragma once

#include "net/BoardStateMessage.h"
#include "net/BoardUnit.h"

#include "foundation/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace net {

// One unit of a battle state. The gate hands a selected entry back unchanged through
// BattleRequestGate::UnitSelected.
struct BoardUnitEntry : BoardUnit {
    std::string Name;
    // The cell: column and row.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // The first bar is the hit points.
    std::int32_t Bar1Value = 0;
    std::int32_t Bar1Max = 0;
    std::int32_t Bar2Value = 0;
    std::int32_t Bar2Max = 0;
    std::vector<std::int32_t> EffectIds;
    // Two units are opponents when their sides differ; 0 is the first side.
    std::int32_t Side = 0;
    std::int32_t Team = 0;
    // 1 marks the unit's token and lights its first effect on the board.
    std::int32_t Status = 0;
    // The model type and its variant.
    std::int32_t Type = 0;
    std::int32_t Variant = 0;
    // The ids that count as the same player's; the first two double as the unit's alternative
    // names, the third as the name of a type-7 unit.
    std::string Related1;
    std::string Related2;
    std::string Related3;
    // FlagFirstEffect and FlagSecondEffect.
    std::int32_t Flags = 0;
    std::string PortraitUrl;
    std::string ImageUrlB;
    std::string ImageUrlC;
    // The card's description figures.
    std::int32_t Stat1 = 0;
    std::int32_t Stat2 = 0;
    std::int32_t Stat3 = 0;
    float Rating = 0.0f;
    // Above 0 while the unit may still act this round.
    std::int32_t CanAct = 0;

    static constexpr std::int32_t FlagFirstEffect = 8;
    static constexpr std::int32_t FlagSecondEffect = 32;
};

// A thing standing on a board cell; its kind picks its prefab.
struct BoardObjectEntry {
    // One byte on the wire.
    std::uint8_t Kind = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A marked cell of the board.
struct BoardCellItem {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A battle state as the board and the battle screen read it from the text the gate hands over
// (BattleRequestGate::StateReceived). The unit and object lists stay absent when the server leaves
// them out (an absent object list keeps the flat board's objects shown, an absent unit list removes
// the units).
struct BoardState : BoardStateMessage {
    // Each row: who or what, then the line.
    std::vector<std::vector<std::string>> LogRows;
    // The end phase hides the countdown.
    std::int32_t Phase = 0;
    std::int32_t Round = 0;
    std::int32_t SecondsLeft = 0;
    std::optional<std::vector<BoardUnitEntry>> Units;
    std::optional<std::vector<BoardUnitEntry>> Reserve;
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

} // namespace net
