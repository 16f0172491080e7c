#include "world/MapCellGrid.h"

#include "foundation/ILogSink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace world {

MapCellGrid::MapCellGrid(MapGridSettings settings, foundation::ILogSink& log)
    : m_settings(std::move(settings))
    , m_log(log)
{
}

bool MapCellGrid::IsWithinViewRange(engine::Vector3 position) const
{
    const engine::Vector2Int cell = MapCoordinates::WorldToGridCell(position);
    const float dx = static_cast<float>(cell.x) - static_cast<float>(m_centre.x);
    const float dy = static_cast<float>(cell.y) - static_cast<float>(m_centre.y);
    return std::sqrt(dx * dx + dy * dy) <= static_cast<float>(ViewRadius());
}

void MapCellGrid::SetRangeScale(float scale)
{
    // NaN would make every later radius meaningless; it counts as the lowest scale.
    m_rangeScale = std::isnan(scale) ? MinimumRangeScale : std::max(scale, MinimumRangeScale);
}

int MapCellGrid::ViewRadius() const
{
    const double radius = static_cast<double>(m_settings.viewRadius) * m_rangeScale;
    if (radius >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(radius);
}

} // namespace world
