#pragma once

#include <string>

namespace net {

// The connection flow's configuration: the start position used when the server has none for the
// player, and the five download addresses of the update dialogs (the address choice's positions
// 1 to 4 pick Address1 to Address4; any other position picks Address5).
struct ConnectionSettings {
    float DefaultStartX = 0.0f;
    float DefaultStartY = 0.0f;
    float DefaultStartZ = 0.0f;
    std::string Address5;
    std::string Address1;
    std::string Address2;
    std::string Address3;
    std::string Address4;
};

} // namespace net
