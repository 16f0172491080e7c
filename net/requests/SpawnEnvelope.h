#pragma once

#include "net/requests/RequestEnvelope.h"

#include <string>

namespace net {

// Sent after the avatar spawned.
struct SpawnPayload {
    std::string Name { TextConstants::MessageTypeWorld7 };
    int Value = 0;
};

inline void to_json(JsonWriter& writer, const SpawnPayload& payload)
{
    writer.Put(TextConstants::MemberSubCommand, payload.Name)
        .Put(TextConstants::MemberValue, payload.Value);
}

using SpawnEnvelope = RequestEnvelope<SpawnPayload>;

} // namespace net
