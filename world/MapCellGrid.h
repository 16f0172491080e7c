#pragma once

#include "world/MapCellRecord.h"
#include "world/MapCoordinates.h"
#include "world/MapGridSettings.h"
#include "world/MapOverrideRecord.h"

#include "foundation/placement/IViewGrid.h"
#include "ui/ports/IWorldMapData.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace foundation {
class IContentTexts;
class ILogSink;
class IPrefabSource;
class TypeHandlerRegistry;
} // namespace foundation

namespace world {

class MapCellObject;

// The map's cell records and the cell objects standing around the avatar. The map is 1000 x 1000
// grid cells of 5 units (-500 to 499 on both axes), one record each, loaded from the map data
// content. Within the view radius (the settings' radius times the range scale) of the centre cell
// every filled cell has its MapCellObject, taken from the pools of the handler registry; as the
// centre moves, objects that fall outside go back to their pools and the cells that came into
// range get theirs. A cell's override may replace its object or leave it empty. Main thread only.
class MapCellGrid final : public foundation::IViewGrid, public ui::IWorldMapData {
public:
    static constexpr float MinimumRangeScale = 0.5f;

    // The map data and the override prefabs come from the content; the cell objects from the pools
    // of the handler registry.
    MapCellGrid(MapGridSettings settings, foundation::ILogSink& log, foundation::IContentTexts& texts,
        foundation::IPrefabSource& prefabs, foundation::TypeHandlerRegistry& handlers);
    MapCellGrid(const MapCellGrid&) = delete;
    MapCellGrid& operator=(const MapCellGrid&) = delete;
    ~MapCellGrid() override;

    // The position's grid cell is at most the view radius from the centre (the radius included).
    bool IsWithinViewRange(engine::Vector3 position) const override;
    engine::Vector2Int WorldToCell(engine::Vector3 position) const override { return m_coordinates.WorldToCell(position); }
    // The kind of the record at y * 1000 + x (map cells counted from the map's lower edge) is 10
    // to 16. A cell outside 0..999 on either axis has no such kind.
    bool CellKindIs10To16(engine::Vector2Int mapCell) const override;

    // Makes the cell the centre: objects farther than the view radius go back to their pools and
    // every filled cell within it that has none gets its object (or its override).
    void SetCentre(engine::Vector2Int cell);
    engine::Vector2Int Centre() const { return m_centre; }
    // Stored no lower than MinimumRangeScale (NaN counts as that); a centre other than (0, 0) is
    // then brought up to the new radius at once.
    void SetRangeScale(float scale);
    float RangeScale() const { return m_rangeScale; }
    // The settings' view radius times the range scale, truncated.
    int ViewRadius() const;

    // Reads the cells (and, for the override map, the overrides) of the settings' map entry.
    // False (logged) when the entry or its asset is missing or the data stopped early; the
    // records read before a fault stay.
    bool LoadMap(int index);
    // The id of the settings' map entry; nothing (logged) for an index without one.
    std::optional<std::int64_t> GetMapId(int index) const;
    // Stores the asset's records over the current ones and clears the overrides. Cells the data
    // does not name keep their records; standing objects stay until the next SetCentre.
    bool ReadCells(std::string_view assetName);
    // For the override map only: reads its override records. A record that cannot be used (no
    // two position elements, an unknown kind, a rotation beyond 16 bits) is skipped, logged.
    void ReadOverrides(std::string_view assetName);

    // The record of a grid cell; nothing outside the map.
    std::optional<MapCellRecord> Record(engine::Vector2Int gridCell) const;
    // The objects standing, by the cell array index.
    const std::unordered_map<std::size_t, engine::Ref<MapCellObject>>& Placed() const { return m_placed; }

    MapCoordinates& Coordinates() { return m_coordinates; }
    const MapCoordinates& Coordinates() const { return m_coordinates; }
    const MapGridSettings& Settings() const { return m_settings; }

private:
    struct CellOverride {
        float x = 0.0f;
        float z = 0.0f;
        MapOverrideKind kind = MapOverrideKind::None;
        std::string asset;
        std::int16_t rotation = 0;
    };

    void RemoveOutOfRange(float radius);
    void FillInRange(int radius, float radiusValue);
    bool TryPlaceOverride(engine::Vector2Int cell, std::size_t index);
    const CellOverride* FindOverride(engine::Vector2Int cell) const;
    void PlaceCellObject(std::uint8_t kind, std::size_t index, engine::Vector2Int cell, std::int16_t rotation);

    MapGridSettings m_settings;
    foundation::ILogSink& m_log;
    foundation::IContentTexts& m_texts;
    foundation::IPrefabSource& m_prefabs;
    foundation::TypeHandlerRegistry& m_handlers;
    MapCoordinates m_coordinates;
    std::vector<MapCellRecord> m_cells;
    std::unordered_map<std::size_t, engine::Ref<MapCellObject>> m_placed;
    float m_rangeScale = 0.0f;
    engine::Vector2Int m_centre;
    std::vector<CellOverride> m_overrides;
};

} // namespace world
