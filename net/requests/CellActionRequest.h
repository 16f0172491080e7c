/*
 * Turns an action on a board cell into a flat JSON object in which both coordinates travel as
 * texts, not as numbers.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Acts on a board cell.
struct CellActionRequest {
    std::string Type { TextConstants::MessageTypeCellAction };
    // Has no default: if it stays unset, like either coordinate, the member is left out and
    // nothing here reports it.
    std::optional<std::string> BattleId;
    // Decimal texts.
    std::optional<std::string> CellX;
    std::optional<std::string> CellY;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const CellActionRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberBattleId, request.BattleId)
        .Put(TextConstants::MemberCellX, request.CellX)
        .Put(TextConstants::MemberCellY, request.CellY)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
