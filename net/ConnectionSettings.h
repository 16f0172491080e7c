#pragma once

#include "foundation/settings/ClientConfig.h"

#include <string>

namespace net {

// The connection flow's configuration: the start position used when the server has none for the
// player, and the five download addresses of the update dialogs (the address choice's positions
// 1 to 4 pick Address1 to Address4; any other position picks Address5). A dialog shows no button
// for an empty address.
struct ConnectionSettings {
    float DefaultStartX = 0.0f;
    float DefaultStartY = 0.0f;
    float DefaultStartZ = 0.0f;
    std::string Address5;
    std::string Address1;
    std::string Address2;
    std::string Address3;
    std::string Address4;

    // The five addresses from the configuration record (empty without one); the start position
    // keeps its defaults.
    static ConnectionSettings FromConfig(const foundation::ClientConfig* config)
    {
        ConnectionSettings settings;
        if (config) {
            settings.Address1 = config->address1;
            settings.Address2 = config->address2;
            settings.Address3 = config->address3;
            settings.Address4 = config->address4;
            settings.Address5 = config->address5;
        }
        return settings;
    }
};

} // namespace net
