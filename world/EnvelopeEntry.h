#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace world {

// The first entry of a server envelope's list, which names its sub-command.
struct EnvelopeEntry {
    nlohmann::json values;
    std::string subCommand;

    // Nothing for a text that is no list, an empty list or an entry without a sub-command name.
    static std::optional<EnvelopeEntry> Read(std::string_view text);
};

} // namespace world
