// Arbitrary text through the reader of the map point files and the pruning of the grid it
// gives. A grid that is read stays a grid while points are removed from it, and the text written
// back reads as the same grid.

#include "foundation/placement/MapPointGrid.h"
#include "foundation/text/NumberText.h"
#include "tests/fuzz/QuietLog.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using foundation::MapPointGrid;

// The positions the grid's entries name, where they can be read.
std::vector<std::pair<float, float>> PositionsIn(const nlohmann::json& grid)
{
    std::vector<std::pair<float, float>> positions;
    for (const auto& column : grid) {
        for (const auto& cell : column) {
            for (const auto& entry : cell) {
                if (!entry.is_array() || entry.size() < 2)
                    continue;
                const auto x = foundation::NumberText::ParseFloat(entry[0].get_ref<const std::string&>());
                const auto z = foundation::NumberText::ParseFloat(entry[1].get_ref<const std::string&>());
                if (x && z)
                    positions.emplace_back(*x, *z);
            }
        }
    }
    return positions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto grid = MapPointGrid::Read(text, error);
    if (!grid)
        return 0;
    const auto positions = PositionsIn(*grid);
    // The first few points and one far outside the grid.
    std::size_t removals = 0;
    for (const auto& [x, z] : positions) {
        if (++removals > 8)
            break;
        MapPointGrid::RemoveNear(*grid, x, z);
    }
    if (MapPointGrid::RemoveNear(*grid, 1.0e9f, -1.0e9f))
        __builtin_trap();
    const std::string written = grid->dump();
    const auto again = MapPointGrid::Read(written, error);
    if (!again || *again != *grid)
        __builtin_trap();
    return 0;
}
