/*
 * Defines a sub-command with one int value, which RequestEnvelope nests as its payload beside the
 * outer type and tag once the sender assigns it.
 */
#pragma once

#include "net/requests/RequestEnvelope.h"

#include <string>

namespace net {

// A unit command.
struct UnitCommandPayload {
    std::string Name { TextConstants::MessageTypeWorld5 };
    int Value = 0;
};

inline void to_json(JsonWriter& writer, const UnitCommandPayload& payload)
{
    writer.Put(TextConstants::MemberSubCommand, payload.Name)
        .Put(TextConstants::MemberValue, payload.Value);
}

using UnitCommandEnvelope = RequestEnvelope<UnitCommandPayload>;

} // namespace net
