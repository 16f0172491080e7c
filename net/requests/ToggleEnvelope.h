/*
 * Defines the on/off payload that RequestEnvelope wraps with the outer type and tag; the sender
 * must assign it, since the envelope starts without one.
 */
#pragma once

#include "net/requests/RequestEnvelope.h"

#include <string>

namespace net {

// Switches a world feature.
struct TogglePayload {
    std::string Name { TextConstants::MessageTypeWorld8 };
    bool Flag = false;
};

inline void to_json(JsonWriter& writer, const TogglePayload& payload)
{
    writer.Put(TextConstants::MemberSubCommand, payload.Name)
        .Put(TextConstants::MemberFlag, payload.Flag);
}

using ToggleEnvelope = RequestEnvelope<TogglePayload>;

} // namespace net
