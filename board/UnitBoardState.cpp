/*
 * Turns the JSON text of a battle state into the board size, the units and the object cells. The
 * from_json overloads stand in the namespaces of their types, where argument-dependent lookup
 * finds them, and each member is read under a key from TextConstants.
 */
#include "board/UnitBoardState.h"

#include "board/TextConstantsBoard.h"
#include "net/TextConstantsGate.h"
#include "net/TextConstantsNet.h"

#include "engine/core/Log.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

namespace board {

using foundation::JsonFields;

namespace {

// Exists only for parsing: it gives the object cells a from_json of their own, without adding one
// for the engine's Vector2Int.
struct ObjectCell {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

void from_json(const foundation::JsonValue& json, ObjectCell& cell)
{
    JsonFields::Read(json, TextConstants::MemberCellX, cell.X);
    JsonFields::Read(json, TextConstants::MemberCellY, cell.Y);
}

} // namespace

void from_json(const foundation::JsonValue& json, UnitBoardEntry& entry)
{
    JsonFields::Read(json, TextConstants::MemberName, entry.Name);
    JsonFields::Read(json, TextConstants::MemberId, entry.Id);
    JsonFields::Read(json, TextConstants::MemberCellX, entry.X);
    JsonFields::Read(json, TextConstants::MemberCellY, entry.Y);
    JsonFields::Read(json, TextConstants::MemberUnitState, entry.Status);
    JsonFields::Read(json, TextConstants::MemberUnitType, entry.Type);
    JsonFields::Read(json, TextConstants::MemberVariant, entry.Variant);
}

void from_json(const foundation::JsonValue& json, UnitBoardState& state)
{
    JsonFields::Read(json, TextConstants::BoardStateColumnsMember, state.Columns);
    JsonFields::Read(json, TextConstants::BoardStateRowsMember, state.Rows);
    JsonFields::Read(json, TextConstants::MemberUnits, state.Units);
    std::vector<ObjectCell> objects;
    JsonFields::Read(json, TextConstants::BoardStateObjectsMember, objects);
    // Appends, so Objects holds just this text's cells only when the state starts out empty.
    for (const ObjectCell& object : objects)
        state.Objects.push_back({ object.X, object.Y });
}

std::optional<UnitBoardState> UnitBoardState::Read(const std::string& text)
{
    auto state = foundation::JsonExtensions::FromJson<UnitBoardState>(text);
    // Error() is asked for only on this failed path, and the value is taken only after it.
    if (!state) {
        engine::Debug::LogError(std::string(TextConstants::UnitBoardStateUnreadableLog) + state.Error());
        return std::nullopt;
    }
    // Moves the state out of the local result, which spares a copy of both vectors.
    return std::move(*state);
}

} // namespace board
