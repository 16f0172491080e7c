/*
 * Loads two point grids, prunes them in memory as positions are reported, and writes them back.
 * Removals reach the files only when Save runs. An empty optional marks a grid that did not load:
 * RemoveNear skips it, and SaveGrid leaves its file alone.
 */
#include "foundation/placement/MapPointPruner.h"

#include "foundation/placement/MapPointFiles.h"
#include "foundation/placement/MapPointGrid.h"
#include "foundation/text/NumberText.h"
#include "foundation/placement/ProgressEvents.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

#include <string>
#include <utility>

namespace foundation {

namespace {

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
    // Stays empty when the text is JSON but not a grid, so the log line then ends with the path.
    std::string error;
    auto grid = MapPointGrid::Read(*text, error);
    if (!grid)
        engine::Debug::LogError(std::string(TextConstants::MapPointFileMalformedLog) + path->string() + error);
    return grid;
}

bool SaveGrid(const std::optional<nlohmann::json>& grid, std::string_view folder, std::string_view fileName)
{
    // A grid that never loaded counts as success, so a missing first file does not keep the second
    // from being saved.
    if (!grid)
        return true;
    const auto path = MapPointFiles::PathOf(folder, fileName);
    return path && MapPointFiles::Write(*path, grid->dump());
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
    // Registered last, so that reported positions arrive after both loads were tried.
    ProgressEvents::SetReceiver(engine::Ref<MapPointPruner>(this));
}

void MapPointPruner::RemoveNear(float x, float z)
{
    for (auto* grid : { &m_gridA.value, &m_gridB.value }) {
        // Each grid is judged on its own, so one position can be logged twice.
        if (*grid && !MapPointGrid::RemoveNear(**grid, x, z))
            LogOutsideGrid(x, z);
    }
}

void MapPointPruner::Save()
{
    if (!SaveGrid(m_gridA, Folder, FileA))
        return;
    (void)SaveGrid(m_gridB, Folder, FileB);
}

} // namespace foundation
