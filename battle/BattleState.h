#pragma once

#include "net/BoardStateMessage.h"
#include "net/BoardUnit.h"

#include "foundation/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace battle {

// One unit of a battle state as the battle screen reads it. The gate hands a selected entry back
// unchanged through BattleRequestGate::UnitSelected.
struct BoardUnitEntry : net::BoardUnit {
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
    // 0 is the first side.
    std::int32_t Side = 0;
    std::int32_t Team = 0;
    // 1 marks the unit's token.
    std::int32_t Status = 0;
    std::int32_t Type = 0;
    std::int32_t Variant = 0;
    std::string Related1;
    std::string Related2;
    std::string Related3;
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
};

// A thing standing on a board cell.
struct BoardObjectEntry {
    std::int32_t Kind = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A battle state as the battle screen reads it from the text the gate hands over. The unit and
// object lists stay absent when the server leaves them out (an absent object list keeps the
// objects shown, an absent unit list removes the units).
struct BattleState : net::BoardStateMessage {
    // Each row: who or what, then the line.
    std::vector<std::vector<std::string>> LogRows;
    // The end phase hides the countdown.
    std::int32_t Phase = 0;
    std::int32_t Round = 0;
    std::int32_t SecondsLeft = 0;
    std::optional<std::vector<BoardUnitEntry>> Units;
    std::optional<std::vector<BoardUnitEntry>> Reserve;
    std::optional<std::vector<BoardObjectEntry>> Objects;
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;

    // Null, with a logged error, when the text is not a readable state.
    static std::optional<BattleState> Read(const std::string& text);
};

void from_json(const foundation::JsonValue& json, BoardUnitEntry& entry);
void from_json(const foundation::JsonValue& json, BoardObjectEntry& entry);
void from_json(const foundation::JsonValue& json, BattleState& state);

} // namespace battle
