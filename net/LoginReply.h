#pragma once

#include "foundation/json/JsonValue.h"

#include "net/JsonValueText.h"
#include "net/Placement.h"
#include "net/ServerMessage.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace net {

// The profile values of a good login reply.
struct LoginProfile {
    int ValueA = 0;
    // TextConstants::ProfileVariantValue marks the variant profile.
    std::string Variant;
    int ValueB = 0;
};

// The server's reply to the login request.
struct LoginReply : ServerMessage {
    // The server's version, also the minimum client version.
    std::string ServerVersion;
    // Copied unchanged into the profile record: the JSON text of the value, empty when absent.
    std::string ProfileKey;
    // The battle that is still running, as the JSON value the server sent; none when absent or
    // null.
    std::optional<JsonValueText> ActiveBattle;
    // A placement index and three coordinates, as texts.
    std::vector<std::string> StartPoint;
    // Two decimal numbers, as texts.
    std::vector<std::string> ProfileNumbers;
    // The server's scrambling key text.
    std::string ServerKey;
    std::optional<LoginProfile> Profile;
    std::optional<Placement> ExtraPlacement;
};

void from_json(const foundation::JsonValue& json, LoginProfile& profile);
void from_json(const foundation::JsonValue& json, LoginReply& reply);

} // namespace net
