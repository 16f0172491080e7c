#pragma once

#include "net/requests/RequestEnvelope.h"

#include <cstdint>
#include <string>

namespace net {

// A command on the object placed at a place key (foundation::PositionKey): its new value, and
// whether it is used up.
struct CellCommandPayload {
    std::string Name { TextConstants::MessageTypeWorld6 };
    std::int64_t CellIndex = 0;
    int SecondValue = 0;
    bool Flag = false;
};

inline void to_json(JsonWriter& writer, const CellCommandPayload& payload)
{
    writer.Put(TextConstants::MemberSubCommand, payload.Name)
        .Put(TextConstants::MemberCellIndex, payload.CellIndex)
        .Put(TextConstants::MemberValue, payload.SecondValue)
        .Put(TextConstants::MemberFlag, payload.Flag);
}

using CellCommandEnvelope = RequestEnvelope<CellCommandPayload>;

} // namespace net
