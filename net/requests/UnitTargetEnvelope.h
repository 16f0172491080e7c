/*
 * Defines the payload that sends a unit to a target, for RequestEnvelope to nest beside its own
 * type and tag.
 */
#pragma once

#include "net/requests/RequestEnvelope.h"

#include <array>
#include <optional>
#include <string>

namespace net {

// Sends a unit to a target.
struct UnitTargetPayload {
    // The sub-command name, which RequestEnvelope expects as a payload's first member; the
    // envelope's own type does not depend on the payload.
    std::string Name { TextConstants::MessageTypeUnit2 };
    // Positions as texts (foundation::VectorText::ToStrings).
    std::optional<std::array<std::string, 3>> TargetPosition;
    // Can be unset independently of the target position.
    std::optional<std::array<std::string, 3>> OwnPosition;
    int NumberA = 0;
    int NumberB = 0;
};

inline void to_json(JsonWriter& writer, const UnitTargetPayload& payload)
{
    writer.Put(TextConstants::MemberSubCommand, payload.Name)
        .Put(TextConstants::MemberTargetPosition, payload.TargetPosition)
        .Put(TextConstants::MemberOwnPosition, payload.OwnPosition)
        .Put(TextConstants::MemberNumberA, payload.NumberA)
        .Put(TextConstants::MemberNumberB, payload.NumberB);
}

using UnitTargetEnvelope = RequestEnvelope<UnitTargetPayload>;

} // namespace net
