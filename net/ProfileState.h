#pragma once

#include <string>

namespace net {

// The signed-in player's profile values from the login reply.
struct ProfileState {
    // The login reply's profile key: the JSON text of its value, as it came.
    std::string Key;
    int ValueA = 0;
    bool IsVariant = false;
    int ValueB = 0;
    float NumberA = 0.0f;
    float NumberB = 0.0f;
    int Reserved = 0;

    bool operator==(const ProfileState&) const = default;
};

} // namespace net
