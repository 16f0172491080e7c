#pragma once

#include "net/requests/RequestEnvelope.h"

#include <string>

namespace net {

// Answers a spawn message.
struct AvatarSpawnPayload {
    // Made by the envelope's constructor.
    static constexpr bool MadeWithEnvelope = true;
    std::string Name { TextConstants::MessageTypeWorld1 };
};

inline void to_json(JsonWriter& writer, const AvatarSpawnPayload& payload)
{
    writer.Put(TextConstants::MemberSubCommand, payload.Name);
}

using AvatarSpawnEnvelope = RequestEnvelope<AvatarSpawnPayload>;

} // namespace net
