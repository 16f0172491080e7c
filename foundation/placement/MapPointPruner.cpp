#include "foundation/placement/MapPointPruner.h"

#include "foundation/json/JsonDocument.h"
#include "foundation/placement/MapPointFiles.h"
#include "foundation/text/NumberText.h"
#include "foundation/placement/ProgressEvents.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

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

std::optional<nlohmann::json> LoadGrid(std::string_view folder, std::string_view fileName)
{
    const auto path = MapPointFiles::PathOf(folder, fileName);
    if (!path)
        return std::nullopt;
    const auto text = engine::ReadTextFile(*path);
    if (!text) {
        engine::Debug::LogError(std::string(TextConstants::MapPointFileMissingLog) + path->string());
        return std::nullopt;
    }
    // The text is checked (UTF-8, depth) before it becomes the grid that is edited and written back.
    const auto document = JsonDocument::Parse(*text);
    auto grid = document ? (*document)->Root().ToJson() : nlohmann::json();
    if (!document || !IsGrid(grid)) {
        engine::Debug::LogError(std::string(TextConstants::MapPointFileMalformedLog) + path->string()
            + (document ? std::string() : ": " + document.Error()));
        return std::nullopt;
    }
    return grid;
}

bool SaveGrid(const std::optional<nlohmann::json>& grid, std::string_view folder, std::string_view fileName)
{
    if (!grid)
        return true;
    const auto path = MapPointFiles::PathOf(folder, fileName);
    return path && MapPointFiles::Write(*path, grid->dump());
}

// The whole part of the grid coordinate, or nothing when it cannot be an index.
std::optional<std::size_t> GridIndex(float coordinate)
{
    const float index = std::trunc((coordinate + MapPointPruner::GridOrigin) / MapPointPruner::CellSize);
    if (!std::isfinite(index) || index < 0.0f || index > static_cast<float>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

// The cell's entries in the grid, or null when the grid has no such cell.
nlohmann::json* CellOf(nlohmann::json& grid, std::size_t column, std::size_t row)
{
    if (column >= grid.size() || !grid[column].is_array())
        return nullptr;
    nlohmann::json& rows = grid[column];
    if (row >= rows.size() || !rows[row].is_array())
        return nullptr;
    return &rows[row];
}

void LogOutsideGrid(float x, float z)
{
    engine::Debug::LogWarning(std::string(TextConstants::MapPointOutsideGridLog) + NumberText::FormatFloat(x) + ", "
        + NumberText::FormatFloat(z));
}

} // namespace


void MapPointPruner::Load()
{
    m_gridA = LoadGrid(Folder, FileA);
    m_gridB = LoadGrid(Folder, FileB);
    ProgressEvents::SetReceiver(engine::Ref<MapPointPruner>(this));
}

void MapPointPruner::RemoveNear(float x, float z)
{
    const auto column = GridIndex(x);
    const auto row = GridIndex(z);
    for (auto* grid : { &m_gridA, &m_gridB }) {
        if (!*grid)
            continue;
        nlohmann::json* cell = column && row ? CellOf(**grid, *column, *row) : nullptr;
        if (!cell) {
            LogOutsideGrid(x, z);
            continue;
        }
        RemoveNearInCell(*cell, x, z);
    }
}

void MapPointPruner::RemoveNearInCell(nlohmann::json& entries, float x, float z)
{
    if (!entries.is_array())
        return;
    for (auto& entry : entries) {
        if (entry.is_null())
            continue;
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
        engine::Debug::Log(std::string(TextConstants::PrunedLogA) + entry[0].get_ref<const std::string&>()
            + std::string(TextConstants::PrunedLogB) + entry[1].get_ref<const std::string&>());
        entry = nullptr;
    }
}

bool MapPointPruner::IsNear(float ex, float ez, float x, float z)
{
    return ex >= x - NearDistance && ex <= x + NearDistance && ez >= z - NearDistance && ez <= z + NearDistance;
}

void MapPointPruner::Save()
{
    if (!SaveGrid(m_gridA, Folder, FileA))
        return;
    (void)SaveGrid(m_gridB, Folder, FileB);
}

} // namespace foundation
