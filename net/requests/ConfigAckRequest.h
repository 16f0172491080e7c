/*
 * Serializes a fixed acknowledgement: both members have defaults, so a default-constructed request
 * is complete, and no request tag is written.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <string>

namespace net {

// Acknowledges the configuration of the login reply.
struct ConfigAckRequest {
    std::string Type { TextConstants::MessageTypeWorld4 };
    std::string Status { TextConstants::StatusOk };
};

inline void to_json(JsonWriter& writer, const ConfigAckRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberStatus, request.Status);
}

} // namespace net
