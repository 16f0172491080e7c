/*
 * Turns the text of a battle state into a BoardState record for the board and the battle screen.
 * BoardState::Read is the way in: it parses the text as JSON, and the from_json overloads then
 * fill the record and its nested units, objects and marked cells. Each overload writes straight
 * into the entry it is given, under the member names in TextConstants. A parse that fails is
 * logged and gives an empty optional, so callers never get a partly filled state.
 */
#include "net/BoardState.h"

#include "net/TextConstantsGate.h"
#include "net/TextConstantsNet.h"

#include "engine/core/Log.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

namespace net {

using foundation::JsonFields;

void from_json(const foundation::JsonValue& json, BoardUnitEntry& entry)
{
    JsonFields::Read(json, TextConstants::MemberName, entry.Name);
    // Id belongs to the BoardUnit base, which has no reader of its own, so it has to be filled
    // here.
    JsonFields::Read(json, TextConstants::MemberId, entry.Id);
    JsonFields::Read(json, TextConstants::MemberCellX, entry.X);
    JsonFields::Read(json, TextConstants::MemberCellY, entry.Y);
    JsonFields::Read(json, TextConstants::MemberHitPoints, entry.Bar1Value);
    JsonFields::Read(json, TextConstants::MemberHitPointsMax, entry.Bar1Max);
    JsonFields::Read(json, TextConstants::MemberBar2, entry.Bar2Value);
    JsonFields::Read(json, TextConstants::MemberBar2Max, entry.Bar2Max);
    JsonFields::Read(json, TextConstants::MemberEffects, entry.EffectIds);
    JsonFields::Read(json, TextConstants::MemberSide, entry.Side);
    JsonFields::Read(json, TextConstants::MemberTeam, entry.Team);
    JsonFields::Read(json, TextConstants::MemberUnitState, entry.Status);
    JsonFields::Read(json, TextConstants::MemberUnitType, entry.Type);
    JsonFields::Read(json, TextConstants::MemberVariant, entry.Variant);
    JsonFields::Read(json, TextConstants::MemberRelated1, entry.Related1);
    JsonFields::Read(json, TextConstants::MemberRelated2, entry.Related2);
    JsonFields::Read(json, TextConstants::MemberRelated3, entry.Related3);
    JsonFields::Read(json, TextConstants::MemberUnitFlags, entry.Flags);
    JsonFields::Read(json, TextConstants::MemberPortrait, entry.PortraitUrl);
    JsonFields::Read(json, TextConstants::MemberImageB, entry.ImageUrlB);
    JsonFields::Read(json, TextConstants::MemberImageC, entry.ImageUrlC);
    JsonFields::Read(json, TextConstants::MemberStat1, entry.Stat1);
    JsonFields::Read(json, TextConstants::MemberStat2, entry.Stat2);
    JsonFields::Read(json, TextConstants::MemberStat3, entry.Stat3);
    JsonFields::Read(json, TextConstants::MemberRating, entry.Rating);
    JsonFields::Read(json, TextConstants::MemberCanAct, entry.CanAct);
}

void from_json(const foundation::JsonValue& json, BoardObjectEntry& entry)
{
    // The kind code is one byte on the wire.
    std::int32_t kind = 0;
    JsonFields::Read(json, TextConstants::MemberObjectKind, kind);
    // The cast keeps the low eight bits: a kind of 3 stays 3, while 257 would become 1 and -1
    // would become 255.
    entry.Kind = static_cast<std::uint8_t>(kind);
    JsonFields::Read(json, TextConstants::MemberCellX, entry.X);
    JsonFields::Read(json, TextConstants::MemberCellY, entry.Y);
}

void from_json(const foundation::JsonValue& json, BoardCellItem& item)
{
    JsonFields::Read(json, TextConstants::MemberCellX, item.X);
    JsonFields::Read(json, TextConstants::MemberCellY, item.Y);
}

void from_json(const foundation::JsonValue& json, BoardState& state)
{
    // The cast picks the base record's overload; without it this function would call itself
    // without end.
    from_json(json, static_cast<BoardStateMessage&>(state));
    JsonFields::Read(json, TextConstants::MemberLog, state.LogRows);
    JsonFields::Read(json, TextConstants::MemberPhase, state.Phase);
    JsonFields::Read(json, TextConstants::MemberRound, state.Round);
    JsonFields::Read(json, TextConstants::MemberSecondsLeft, state.SecondsLeft);
    JsonFields::Read(json, TextConstants::MemberUnits, state.Units);
    // The reserve uses the same entry type as the units on the board, so a member added to the
    // BoardUnitEntry overload reaches both lists.
    JsonFields::Read(json, TextConstants::MemberReserve, state.Reserve);
    JsonFields::Read(json, TextConstants::MemberObjects, state.Objects);
    // Both lists are kept as received; GetItems makes the choice between them later.
    JsonFields::Read(json, TextConstants::MemberMarksA, state.MarksA);
    JsonFields::Read(json, TextConstants::MemberMarksB, state.MarksB);
    JsonFields::Read(json, TextConstants::MemberColumns, state.Columns);
    JsonFields::Read(json, TextConstants::MemberRows, state.Rows);
}

std::optional<BoardState> BoardState::Read(const std::string& text)
{
    auto state = foundation::JsonExtensions::FromJson<BoardState>(text);
    if (!state) {
        engine::Debug::LogError(std::string(TextConstants::BoardStateUnreadableLog) + state.Error());
        return std::nullopt;
    }
    // Dereferencing gives an lvalue, so without the move the log, unit and object lists would be
    // copied.
    return std::move(*state);
}

} // namespace net
