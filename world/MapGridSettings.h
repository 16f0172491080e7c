#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace world {

// One loadable map: the id shown when it is loaded and the name of its data asset.
struct MapEntry {
    std::int64_t id = 0;
    std::string asset;
};

// The settings of the map cell grid.
struct MapGridSettings {
    std::vector<MapEntry> entries;
    // The view radius in grid cells at range scale 1.
    int viewRadius = 15;
};

} // namespace world
