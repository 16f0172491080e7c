/*
 * Parses a map point grid, checks its shape, and blanks the entries near a position. Read accepts
 * only nested columns, rows, cells and text entries, which lets the later steps index without
 * checking every level again. RemoveNear turns x and z into a column and a row, and
 * RemoveNearInCell then tests the entries of that one cell.
 */
#include "foundation/placement/MapPointGrid.h"

#include "foundation/json/JsonDocument.h"
#include "foundation/placement/TextConstantsPlacement.h"
#include "foundation/text/NumberText.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace foundation {

namespace {

// Columns, rows and cells are arrays (or null); an entry is null or an array of texts.
bool IsEntry(const nlohmann::json& entry)
{
    if (entry.is_null())
        return true;
    if (!entry.is_array())
        return false;
    for (const auto& field : entry) {
        if (!field.is_string())
            return false;
    }
    return true;
}

// The element check is passed in so that the levels chain: IsGrid calls IsColumn, which calls
// IsCell, which calls IsEntry.
bool IsArrayOf(const nlohmann::json& value, bool (*isElement)(const nlohmann::json&))
{
    if (!value.is_array())
        return false;
    for (const auto& element : value) {
        if (!isElement(element))
            return false;
    }
    return true;
}

bool IsCell(const nlohmann::json& cell)
{
    return cell.is_null() || IsArrayOf(cell, IsEntry);
}

bool IsColumn(const nlohmann::json& column)
{
    return column.is_null() || IsArrayOf(column, IsCell);
}

bool IsGrid(const nlohmann::json& grid)
{
    return IsArrayOf(grid, IsColumn);
}

// The whole part of the grid coordinate, or nothing when it cannot be an index.
std::optional<std::size_t> GridIndex(float coordinate)
{
    // For example, x = 100 gives (100 + 2502.5) / 25 = 104.1, so index 104.
    const float index = std::trunc((coordinate + MapPointGrid::GridOrigin) / MapPointGrid::CellSize);
    // Tested before the cast, because converting a NaN, negative or too large float to an unsigned
    // integer is undefined.
    if (!std::isfinite(index) || index < 0.0f || index > static_cast<float>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

// The cell's entries in the grid, or null when the grid has no such cell.
nlohmann::json* CellOf(nlohmann::json& grid, std::size_t column, std::size_t row)
{
    // The size test must come first: on a non-const array, operator[] past the end would grow the
    // grid with nulls. A null column or row also ends here.
    if (column >= grid.size() || !grid[column].is_array())
        return nullptr;
    nlohmann::json& rows = grid[column];
    if (row >= rows.size() || !rows[row].is_array())
        return nullptr;
    return &rows[row];
}

} // namespace

std::optional<nlohmann::json> MapPointGrid::Read(std::string_view text, std::string& error)
{
    // The text is checked (UTF-8, depth) before it becomes the grid that is edited and written back.
    const auto document = JsonDocument::Parse(text);
    if (!document) {
        // Set only for a parse failure; text that parses but has the wrong shape leaves `error` as
        // the caller passed it.
        error = ": " + document.Error();
        return std::nullopt;
    }
    auto grid = (*document)->Root().ToJson();
    if (!IsGrid(grid))
        return std::nullopt;
    return grid;
}

bool MapPointGrid::RemoveNear(nlohmann::json& grid, float x, float z)
{
    const auto column = GridIndex(x);
    const auto row = GridIndex(z);
    nlohmann::json* cell = column && row ? CellOf(grid, *column, *row) : nullptr;
    if (!cell)
        return false;
    RemoveNearInCell(*cell, x, z);
    // True means that the cell exists, even if no entry in it was near.
    return true;
}

void MapPointGrid::RemoveNearInCell(nlohmann::json& entries, float x, float z)
{
    if (!entries.is_array())
        return;
    for (auto& entry : entries) {
        if (entry.is_null())
            continue;
        // IsEntry allows an array of any length, so the size is tested before the first two fields
        // are read.
        const auto ex = entry.is_array() && entry.size() >= 2 && entry[0].is_string()
            ? NumberText::ParseFloat(entry[0].get_ref<const std::string&>())
            : std::nullopt;
        const auto ez = ex && entry[1].is_string() ? NumberText::ParseFloat(entry[1].get_ref<const std::string&>())
                                                   : std::nullopt;
        if (!ex || !ez) {
            engine::Debug::LogWarning(std::string(TextConstants::MapPointEntryUnreadableLog) + entry.dump());
            continue;
        }
        if (!IsNear(*ex, *ez, x, z))
            continue;
        // Logged before the entry is blanked, since its texts are gone afterwards.
        engine::Debug::Log(std::string(TextConstants::PrunedLogA) + entry[0].get_ref<const std::string&>()
            + std::string(TextConstants::PrunedLogB) + entry[1].get_ref<const std::string&>());
        // Overwriting in place keeps the loop's iterators valid and the other entries at their
        // index; erasing would shift them.
        entry = nullptr;
    }
}

bool MapPointGrid::IsNear(float ex, float ez, float x, float z)
{
    // The area is a square, not a circle: around x = 10, z = 10 it accepts 7.5 to 12.5 on both
    // axes, corners included.
    return ex >= x - NearDistance && ex <= x + NearDistance && ez >= z - NearDistance && ez <= z + NearDistance;
}

} // namespace foundation
