#pragma once

#include <string_view>

// Texts of the world map: the map data assets, the override records and the loader's log lines.
namespace TextConstants {

// The data assets of the four maps in the map data content; the first map has overrides.
inline constexpr std::string_view MapDataName0 = "map0";
inline constexpr std::string_view MapDataName1 = "map1";
inline constexpr std::string_view MapDataName2 = "map2";
inline constexpr std::string_view MapDataName3 = "map3";
// The map whose cells have overrides, and the asset of those overrides.
inline constexpr std::string_view OverrideMapName = MapDataName0;
inline constexpr std::string_view OverrideDataName = "map0_overrides";

// Members of an override record.
inline constexpr std::string_view OverridePositionMember = "position";
inline constexpr std::string_view OverrideKindMember = "kind";
inline constexpr std::string_view OverrideAssetMember = "asset";
inline constexpr std::string_view OverrideRotationMember = "rotation";
// The override kinds by name.
inline constexpr std::string_view OverrideKindNone = "None";
inline constexpr std::string_view OverrideKindReplace = "Replace";
inline constexpr std::string_view OverrideKindEmpty = "Empty";

// Errors of map loading; the asset name or the reason follows.
inline constexpr std::string_view MapEntryMissingLog = "No map is set up under the index ";
inline constexpr std::string_view MapAssetMissingLog = "The map data content has no asset ";
inline constexpr std::string_view MapDataTruncatedLog = "Map data ends inside a header, chunk or record, kept what was read: ";
inline constexpr std::string_view MapCellOutOfRangeLog = "Map data names a cell outside the map, kept what was read before it: ";
inline constexpr std::string_view MapChunkRepeatedLog = "Map data repeats a chunk: ";
inline constexpr std::string_view OverridesUnreadableLog = "Map overrides are not a JSON array of records: ";
inline constexpr std::string_view OverrideSkippedLog = "Map override skipped: ";
inline constexpr std::string_view OverridePrefabMissingLog = "Map override names no cell prefab: ";

} // namespace TextConstants
