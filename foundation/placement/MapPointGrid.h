#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The grid of a map point file: an array of columns of rows of cells; a cell holds entries,
// each an array of texts whose first two are the point's x and z in the client's number culture
// (NumberText). Columns, rows and cells may be null. Cells are 25 units wide from -2502.5. A
// removed entry becomes null.
class MapPointGrid {
public:
    MapPointGrid() = delete;

    static constexpr float CellSize = 25.0f;
    static constexpr float GridOrigin = 2502.5f;
    static constexpr float NearDistance = 2.5f;

    // The grid in a file's text; nothing when it is not a grid, with the parser's reason
    // (": ...") in `error` when it is not JSON.
    [[nodiscard]] static std::optional<nlohmann::json> Read(std::string_view text, std::string& error);
    // Empties the entries near (x, z) in the cell that holds it; false when the grid has no such
    // cell.
    static bool RemoveNear(nlohmann::json& grid, float x, float z);
    // Empties every entry of the cell that is near (x, z); entries that are not points are
    // logged and kept.
    static void RemoveNearInCell(nlohmann::json& entries, float x, float z);
    // Within NearDistance of (x, z) on both axes, the bounds included.
    static bool IsNear(float ex, float ez, float x, float z);
};

} // namespace foundation
