#pragma once

#include <array>
#include <optional>
#include <string>

namespace foundation {

// One scene point that a reporter sends toward the map point files.
struct PointRecord {
    // The reporting object's name.
    std::string name;
    // World x and z.
    std::array<float, 2> position {};
    // The member name of the reporter's kind.
    std::string kindName;
    // Only the kind that carries a text and a heading sets these.
    std::optional<std::string> text;
    // Heading in whole degrees, 0 to 359.
    int yaw = 0;
};

} // namespace foundation
