/*
 * Turns the text of a battle state into a BoardState. Read parses the text as a whole, and the
 * from_json overloads each fill one struct from one JSON object, with the field names taken from
 * TextConstants. The overload for the state first fills its message base, then the lists and the
 * board size from the same object. A failed parse ends in a log entry and an empty optional, so a
 * caller never receives a half-filled state from Read.
 */
#include "board/BoardState.h"

#include "board/TextConstantsBoard.h"
#include "net/TextConstantsGate.h"
#include "net/TextConstantsNet.h"

#include "engine/core/Log.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

namespace board {

using foundation::JsonFields;

// Id is not declared in BoardUnitEntry but inherited through net::BoardUnit; it is read here by
// hand, together with the entry's own fields.
void from_json(const foundation::JsonValue& json, BoardUnitEntry& entry)
{
    JsonFields::Read(json, TextConstants::MemberName, entry.Name);
    JsonFields::Read(json, TextConstants::MemberId, entry.Id);
    JsonFields::Read(json, TextConstants::MemberCellX, entry.X);
    JsonFields::Read(json, TextConstants::MemberCellY, entry.Y);
    JsonFields::Read(json, TextConstants::MemberHitPoints, entry.HitPoints);
    JsonFields::Read(json, TextConstants::MemberHitPointsMax, entry.HitPointsMax);
    JsonFields::Read(json, TextConstants::MemberSide, entry.Side);
    JsonFields::Read(json, TextConstants::MemberUnitState, entry.Status);
    JsonFields::Read(json, TextConstants::MemberUnitType, entry.Type);
    JsonFields::Read(json, TextConstants::MemberVariant, entry.Variant);
    JsonFields::Read(json, TextConstants::MemberRelated1, entry.Related1);
    JsonFields::Read(json, TextConstants::MemberRelated2, entry.Related2);
    JsonFields::Read(json, TextConstants::MemberRelated3, entry.Related3);
    JsonFields::Read(json, TextConstants::BoardMemberFlags, entry.Flags);
}

void from_json(const foundation::JsonValue& json, BoardObjectEntry& entry)
{
    // The kind code is one byte on the wire.
    std::int32_t kind = 0;
    JsonFields::Read(json, TextConstants::BoardMemberObjectKind, kind);
    // Keeps the low eight bits only: a kind of 258 would become 2.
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
    // The cast picks the overload for the base message. Without it the call would resolve to this
    // same function and recurse without end.
    from_json(json, static_cast<net::BoardStateMessage&>(state));
    // Units and Objects are optionals, so they can tell a missing list from an empty one; the two
    // mark lists cannot, and GetItems goes by emptiness alone.
    JsonFields::Read(json, TextConstants::MemberUnits, state.Units);
    JsonFields::Read(json, TextConstants::BoardMemberObjects, state.Objects);
    JsonFields::Read(json, TextConstants::BoardMemberMarksA, state.MarksA);
    JsonFields::Read(json, TextConstants::BoardMemberMarksB, state.MarksB);
    JsonFields::Read(json, TextConstants::BoardMemberColumns, state.Columns);
    JsonFields::Read(json, TextConstants::BoardMemberRows, state.Rows);
}

std::optional<BoardState> BoardState::Read(const std::string& text)
{
    auto state = foundation::JsonExtensions::FromJson<BoardState>(text);
    if (!state) {
        engine::Debug::LogError(std::string(TextConstants::BoardStateUnreadable) + state.Error());
        return std::nullopt;
    }
    // Moves the parsed state out of the local result, so its lists are not copied.
    return std::move(*state);
}

} // namespace board
