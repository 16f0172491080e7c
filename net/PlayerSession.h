#pragma once

#include <string>

namespace net {

// The signed-in local player, shared by reference: the login fills it, the traffic logger reads
// it. The name is empty before sign-in.
struct PlayerSession {
    std::string Name;
};

} // namespace net
