/*
 * Serializes a question about one effect as type, effect id and tag.
 */
#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <string>

namespace net {

// Asks where an effect is.
struct EffectPositionRequest {
    std::string Type { TextConstants::EffectType };
    // A plain int, so it is always written: a sender that skips it asks about effect 0.
    int EffectId = 0;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const EffectPositionRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberEffectId, request.EffectId)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
