#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <array>
#include <optional>
#include <string>

namespace net {

// Reports the region the avatar is in.
struct RegionRequest {
    std::string Type { TextConstants::RegionType };
    std::string Tag { TextConstants::RequestTag };
    int State = 0;
    // (region x, 0, region z).
    std::optional<std::array<float, 3>> Region;
};

inline void to_json(JsonWriter& writer, const RegionRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberTag, request.Tag)
        .Put(TextConstants::MemberState, request.State)
        .Put(TextConstants::MemberRegion, request.Region);
}

} // namespace net
