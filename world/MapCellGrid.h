#pragma once

#include "foundation/IViewGrid.h"
#include "world/MapGridSettings.h"
#include "world/WorldMapData.h"

#include "engine/math/Vector2Int.h"

namespace foundation {
class ILogSink;
}

namespace world {

// The map's cell records and the view around the avatar: the centre grid cell and the radius
// (the settings' view radius times the range scale) within which the world stands. Placing the
// cells' scene objects as the centre moves comes with the map data loader. Main thread only.
class MapCellGrid final : public foundation::IViewGrid {
public:
    static constexpr float MinimumRangeScale = 0.5f;

    MapCellGrid(MapGridSettings settings, foundation::ILogSink& log);
    MapCellGrid(const MapCellGrid&) = delete;
    MapCellGrid& operator=(const MapCellGrid&) = delete;

    // The position's grid cell is at most the view radius from the centre (the radius included).
    bool IsWithinViewRange(engine::Vector3 position) const override;

    void SetCentre(engine::Vector2Int cell) { m_centre = cell; }
    engine::Vector2Int Centre() const { return m_centre; }
    // Stored no lower than MinimumRangeScale.
    void SetRangeScale(float scale);
    float RangeScale() const { return m_rangeScale; }
    // The settings' view radius times the range scale, truncated.
    int ViewRadius() const;

    WorldMapData& MapData() { return m_mapData; }
    const MapCoordinates& Coordinates() const { return m_mapData.Coordinates(); }
    const MapGridSettings& Settings() const { return m_settings; }

private:
    MapGridSettings m_settings;
    foundation::ILogSink& m_log;
    WorldMapData m_mapData;
    float m_rangeScale = 0.0f;
    engine::Vector2Int m_centre;
};

} // namespace world
