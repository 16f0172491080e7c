#pragma once

#include "engine/math/Vector3.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace world {

// A development tool: scatters points over the map, about 50 units apart, each with a random
// kind from 0 to 13, and writes them as placement lines under the data path.
class MapPointGenerator {
public:
    struct MapPoint {
        int first = 0;
        int kind = 0;
        engine::Vector3 position;
    };

    static std::vector<MapPoint> Scatter();
    // One line a point, in the placement list's form.
    static std::string Format(const std::vector<MapPoint>& points);
    // Scatters, writes the file (UTF-8, no byte-order mark, replaced atomically) and returns its
    // path; nothing (logged) when it cannot be written.
    static std::optional<std::filesystem::path> Generate();
};

} // namespace world
