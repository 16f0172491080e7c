#pragma once

#include "net/requests/RequestEnvelope.h"

#include <cstdint>
#include <string>

namespace net {

// Tells the server that the avatar took the object placed at a place key
// (foundation::PositionKey).
struct SpawnPayload {
    std::string Name { TextConstants::MessageTypeWorld7 };
    std::int64_t Value = 0;
};

inline void to_json(JsonWriter& writer, const SpawnPayload& payload)
{
    writer.Put(TextConstants::MemberSubCommand, payload.Name)
        .Put(TextConstants::MemberValue, payload.Value);
}

using SpawnEnvelope = RequestEnvelope<SpawnPayload>;

} // namespace net
