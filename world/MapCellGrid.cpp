/*
 * Keeps the map's cell objects standing within a view radius of a centre cell. LoadMap reads a map
 * asset into m_cells and, for one map, its overrides into m_overrides, but places nothing;
 * SetCentre does the placing. It first releases objects that have left the radius, then fills the
 * cells in range from the records, letting an override go before the record's own kind. m_placed
 * maps a cell's index in m_cells to the object on it, so a cell already occupied is skipped.
 * Objects come from the handler registry and go back to it.
 */
#include "world/MapCellGrid.h"

#include "world/MapCellObject.h"
#include "world/MapDataLoader.h"
#include "world/TextConstantsMap.h"

#include "foundation/content/IContentTexts.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/placement/ProgressEvents.h"
#include "foundation/TypeHandlerRegistry.h"

#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"


#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace world {

namespace {

using engine::Vector2Int;

// The Euclidean distance of two grid cells, as a float.
float CellDistance(Vector2Int a, Vector2Int b)
{
    // Doubles keep the difference of two far-apart cells from overflowing an int. Cells (0, 0) and
    // (3, 4) are 5 apart.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

engine::Vector3 CellPoint(Vector2Int cell)
{
    return {static_cast<float>(cell.x) * MapCoordinates::GridCellSize, 0.0f,
        static_cast<float>(cell.y) * MapCoordinates::GridCellSize};
}

void LogError(std::string_view text, std::string_view subject)
{
    engine::Debug::LogError(std::string(text) + std::string(subject));
}

void LogReadError(MapReadError error, std::string_view assetName)
{
    switch (error) {
    case MapReadError::None:
        return;
    case MapReadError::Truncated:
        LogError(TextConstants::MapDataTruncatedLog, assetName);
        return;
    case MapReadError::CellOutOfRange:
        LogError(TextConstants::MapCellOutOfRangeLog, assetName);
        return;
    case MapReadError::RepeatedChunk:
        LogError(TextConstants::MapChunkRepeatedLog, assetName);
        return;
    }
}

} // namespace

MapCellGrid::MapCellGrid(MapGridSettings settings, foundation::ILogSink& log, foundation::IContentTexts& texts,
    foundation::IPrefabSource& prefabs, foundation::TypeHandlerRegistry& handlers)
    : m_settings(std::move(settings))
    , m_log(log)
    , m_texts(texts)
    , m_prefabs(prefabs)
    , m_handlers(handlers)
    , m_coordinates(MapCoordinates::DefaultMin, MapCoordinates::DefaultMax)
    , m_cells(MapDataLoader::CellCount)
{
}

MapCellGrid::~MapCellGrid() = default;

bool MapCellGrid::IsWithinViewRange(engine::Vector3 position) const
{
    return CellDistance(MapCoordinates::WorldToGridCell(position), m_centre) <= static_cast<float>(ViewRadius());
}

bool MapCellGrid::CellKindIs10To16(Vector2Int mapCell) const
{
    // mapCell counts from 0 on both axes, while the grid cells that Record takes run from MinCell
    // to MaxCell.
    constexpr int side = MapDataLoader::CellsPerSide;
    // Each axis on its own: (-1, 1) would otherwise read cell (999, 0).
    if (mapCell.x < 0 || mapCell.x >= side || mapCell.y < 0 || mapCell.y >= side)
        return false;
    const int kind = m_cells[static_cast<std::size_t>(mapCell.y) * side + static_cast<std::size_t>(mapCell.x)].kind;
    return kind >= 10 && kind <= 16;
}

void MapCellGrid::SetCentre(Vector2Int cell)
{
    // Both steps below measure from m_centre, so it has to change first.
    m_centre = cell;
    const int radius = ViewRadius();
    RemoveOutOfRange(static_cast<float>(radius));
    FillInRange(radius, static_cast<float>(radius));
}

void MapCellGrid::RemoveOutOfRange(float radius)
{
    for (auto placed = m_placed.begin(); placed != m_placed.end();) {
        MapCellObject* object = placed->second.get();
        // The object's present position decides, not the index it was placed under. An empty Ref
        // is dropped too, without a release.
        if (object && CellDistance(MapCoordinates::WorldToGridCell(object->transform().position()), m_centre) <= radius) {
            ++placed;
            continue;
        }
        if (object)
            m_handlers.Release(*object);
        placed = m_placed.erase(placed);
    }
}

void MapCellGrid::FillInRange(int radius, float radiusValue)
{
    // Only cells of the map can be in range, so the square is cut to the map on each axis; that
    // also keeps a huge radius or a centre far outside the map from looping for ever.
    const auto from = [&](int centre) { return std::max<long long>(-radius, MapDataLoader::MinCell - static_cast<long long>(centre)); };
    // With a MaxCell of 499, a centre x of 495 and a radius of 10 end at offset 4. A centre beyond
    // the map by more than the radius gives an end below the start, and the loop does not run.
    const auto to = [&](int centre) { return std::min<long long>(radius, MapDataLoader::MaxCell - static_cast<long long>(centre)); };
    // The square's corners are visited too, and the distance test drops them: at radius 3 the
    // offset (3, 3) is about 4.24 away.
    for (long long i = from(m_centre.x); i <= to(m_centre.x); ++i) {
        for (long long j = from(m_centre.y); j <= to(m_centre.y); ++j) {
            const Vector2Int cell {static_cast<int>(m_centre.x + i), static_cast<int>(m_centre.y + j)};
            // The cut above keeps the cell on the map, which is why the optional is read
            // unchecked.
            const std::size_t index = *MapDataLoader::CellIndex(cell);
            const MapCellRecord& record = m_cells[index];
            // A cell the map data never filled would stand a kind-0 object at the origin.
            if (!record.filled || CellDistance(record.cell, m_centre) > radiusValue)
                continue;
            const auto placed = m_placed.find(index);
            // An entry whose Ref is empty counts as free, and the new object takes its place.
            if (placed != m_placed.end() && placed->second)
                continue;
            if (!TryPlaceOverride(cell, index))
                PlaceCellObject(record.kind, index, record.cell, record.rotation);
        }
    }
}

// True means the override has dealt with the cell, so FillInRange does not place the record's own
// kind. That holds for an empty override and for one whose prefab is missing, which both leave the
// cell bare.
bool MapCellGrid::TryPlaceOverride(Vector2Int cell, std::size_t index)
{
    const CellOverride* found = FindOverride(cell);
    if (!found || found->kind == MapOverrideKind::None)
        return false;
    const MapCellRecord& record = m_cells[index];
    if (found->kind == MapOverrideKind::Empty) {
        const engine::Vector3 point = CellPoint(record.cell);
        foundation::ProgressEvents::ReportProgress(point.x, point.z);
        return true;
    }
    const int prefab = m_prefabs.IndexOfAsset(foundation::BundleKey::CellObjects, found->asset);
    // The kind is an 8-bit number: an index of 300 would wrap to 44 and place another prefab, so
    // it is refused.
    if (prefab < 0 || prefab > std::numeric_limits<std::uint8_t>::max()) {
        LogError(TextConstants::OverridePrefabMissingLog, found->asset);
        return true;
    }
    PlaceCellObject(static_cast<std::uint8_t>(prefab), index, record.cell, found->rotation);
    return true;
}

const MapCellGrid::CellOverride* MapCellGrid::FindOverride(Vector2Int cell) const
{
    // Overrides are kept in world units, so the cell is turned into its point and compared
    // exactly. Of two overrides for one point the first in the list wins.
    const engine::Vector3 point = CellPoint(cell);
    for (const CellOverride& entry : m_overrides) {
        if (entry.x == point.x && entry.z == point.z)
            return &entry;
    }
    return nullptr;
}

void MapCellGrid::PlaceCellObject(std::uint8_t kind, std::size_t index, Vector2Int cell, std::int16_t rotation)
{
    // The registry has logged why it had no object of the kind; the cell stays empty.
    MapCellObject* object = m_handlers.Get<MapCellObject>(kind);
    // Nothing is entered in m_placed then, so the next fill tries the cell again.
    if (!object)
        return;
    object->transform().SetEulerAngles(engine::Vector3(0.0f, static_cast<float>(rotation), 0.0f));
    object->transform().SetPosition(CellPoint(cell));
    m_placed[index] = engine::Ref<MapCellObject>(object);
}

void MapCellGrid::SetRangeScale(float scale)
{
    // NaN needs its own test, because std::max with NaN as its first argument returns NaN.
    m_rangeScale = std::isnan(scale) ? MinimumRangeScale : std::max(scale, MinimumRangeScale);
    if (m_centre != Vector2Int::zero())
        SetCentre(m_centre);
}

int MapCellGrid::ViewRadius() const
{
    const double radius = static_cast<double>(m_settings.viewRadius) * m_rangeScale;
    // Casting a double beyond the int range is undefined, hence the cap. Below it the fraction is
    // cut: 10 times 0.75 gives 7.
    if (radius >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(radius);
}

bool MapCellGrid::LoadMap(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_settings.entries.size()) {
        LogError(TextConstants::MapEntryMissingLog, std::to_string(index));
        return false;
    }
    const std::string& asset = m_settings.entries[static_cast<std::size_t>(index)].asset;
    // The result covers the cells only; trouble with the overrides is logged and does not change
    // it.
    const bool complete = ReadCells(asset);
    // A map cut short keeps what was read, and so also its overrides.
    ReadOverrides(asset);
    return complete;
}

std::optional<std::int64_t> MapCellGrid::GetMapId(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_settings.entries.size()) {
        LogError(TextConstants::MapEntryMissingLog, std::to_string(index));
        return std::nullopt;
    }
    return m_settings.entries[static_cast<std::size_t>(index)].id;
}

bool MapCellGrid::ReadCells(std::string_view assetName)
{
    m_log.Log(assetName);
    // Overrides belong to the map they came with.
    m_overrides.clear();
    const engine::TextAsset* asset = m_texts.FindText(foundation::BundleKey::MapData, assetName);
    if (!asset) {
        LogError(TextConstants::MapAssetMissingLog, assetName);
        return false;
    }
    MapDataReader reader(asset->bytes());
    // Header and cells share one reader, which must pass the header first.
    const auto header = MapDataLoader::ReadHeader(reader);
    if (!header) {
        LogError(TextConstants::MapDataTruncatedLog, assetName);
        return false;
    }
    m_coordinates.SetCellsX(header->cellsX);
    m_coordinates.SetCellsZ(header->cellsZ);
    const MapReadResult result = MapDataLoader::ReadCellsInto(m_cells, reader);
    LogReadError(result.error, assetName);
    return result.error == MapReadError::None;
}

void MapCellGrid::ReadOverrides(std::string_view assetName)
{
    if (assetName != TextConstants::OverrideMapName)
        return;
    const engine::TextAsset* asset = m_texts.FindText(foundation::BundleKey::MapData, TextConstants::OverrideDataName);
    if (!asset) {
        LogError(TextConstants::MapAssetMissingLog, TextConstants::OverrideDataName);
        return;
    }
    const auto document = foundation::JsonDocumentCache::Parse(asset->text());
    // The overrides must have an array at their root; the log names the asset if the root is
    // something else and gives the parse error if the text did not parse.
    if (!document || !(*document)->Root().IsArray()) {
        LogError(TextConstants::OverridesUnreadableLog, document ? TextConstants::OverrideDataName : document.Error());
        return;
    }
    // Each element stands alone: a bad one is logged and skipped, and the rest are still read.
    for (const foundation::JsonValue element : (*document)->Root().Elements()) {
        auto record = foundation::JsonExtensions::FromDocument<MapOverrideRecord>(element);
        if (!record) {
            LogError(TextConstants::OverrideSkippedLog, record.Error());
            continue;
        }
        const auto kind = ParseMapOverrideKind(record->kind);
        // Rotations are stored in 16 bits: 40000 would turn into -25536, so such an element is
        // refused.
        const bool rotationFits = record->rotation >= std::numeric_limits<std::int16_t>::min()
            && record->rotation <= std::numeric_limits<std::int16_t>::max();
        if (!kind || record->position.size() < 2 || !rotationFits) {
            LogError(TextConstants::OverrideSkippedLog, element.Dump());
            continue;
        }
        m_overrides.push_back({record->position[0], record->position[1], *kind, std::move(record->asset),
            static_cast<std::int16_t>(record->rotation)});
    }
}

std::optional<MapCellRecord> MapCellGrid::Record(Vector2Int gridCell) const
{
    // A cell off the map gives nothing, while one the data never filled still gives its record,
    // with filled unset.
    const auto index = MapDataLoader::CellIndex(gridCell);
    if (!index)
        return std::nullopt;
    return m_cells[*index];
}

} // namespace world
