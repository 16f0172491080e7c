#pragma once

#include <string_view>

// Texts of the world placement containers, the small behaviours and the map point tools.
namespace TextConstants {

// Placement maps, pools, registries and spawners. {0}: the object's name (or type), then its x
// and z, or the name.
inline constexpr std::string_view PlacementBlocked = "Placement of {0} at ({1}, {2}) is blocked by an obstacle";
inline constexpr std::string_view PlacementDroppedLog = "Placement dropped, no object for the name: ";
inline constexpr std::string_view PlacementThrewLog = "Placement of {0} failed: {1}";
inline constexpr std::string_view PoolKeyNeverAskedLog = "Pooled object released under a key never asked for: ";
inline constexpr std::string_view PoolItemAlreadyIdleLog = "Pooled object released twice: ";
inline constexpr std::string_view VariantNotNumberLog = "Object name does not end in a variant from 0 to 255: ";
inline constexpr std::string_view SpawnPrefabMissing = "No prefab of {0} in the content for the object {1}";

// The input axes that move an AxisMover.
inline constexpr std::string_view InputAxisA = "Horizontal";
inline constexpr std::string_view InputAxisB = "Vertical";

// A timed notice joins an extra text on in bold, unless the text already holds the marker (in any
// letter case).
inline constexpr std::string_view NoticeMarker = "<b>";
inline constexpr std::string_view NoticeJoinOpen = " <b>";
inline constexpr std::string_view NoticeJoinClose = "</b>";

inline constexpr std::string_view TooFewVariantsLog = "Random variant picker needs at least nine variants: ";
inline constexpr std::string_view VariantMissingLog = "Random variant picker picked a missing variant: ";

// The prefab made once the content is loaded, from the spawnable bundle.
inline constexpr std::string_view DeferredPrefabName = "WorldOverlay";
inline constexpr std::string_view DeferredPrefabMissingLog = "Content holds no prefab named ";

// Map point tools: files under the data path, record members, point kinds and log texts.
inline constexpr std::string_view CollectorFileName = "map_points.json";
inline constexpr std::string_view PointFolder = "MapPoints";
inline constexpr std::string_view PointFileA = "points_a.json";
inline constexpr std::string_view PointFileB = "points_b.json";
inline constexpr std::string_view ReporterDefaultText = "Signpost";
inline constexpr std::string_view PointRecordNameMember = "name";
inline constexpr std::string_view PointRecordPositionMember = "position";
inline constexpr std::string_view PointRecordKindMember = "kindName";
inline constexpr std::string_view PointRecordTextMember = "text";
inline constexpr std::string_view PointRecordYawMember = "yaw";
inline constexpr std::string_view PointKindLandmark = "Landmark";
inline constexpr std::string_view PointKindPassage = "Passage";
inline constexpr std::string_view PointKindSignpost = "Signpost";
inline constexpr std::string_view PointKindScatter = "Scatter";
inline constexpr std::string_view PrunedLogA = "Map point pruned at ";
inline constexpr std::string_view PrunedLogB = ", ";
inline constexpr std::string_view MapPointFileMissingLog = "Map point file missing: ";
inline constexpr std::string_view MapPointFileMalformedLog = "Map point file is not a grid of points, left as it is: ";
inline constexpr std::string_view MapPointFileNameRefusedLog = "Map point file name is not a plain name: ";
inline constexpr std::string_view MapPointWriteFailedLog = "Map point file could not be written: ";
inline constexpr std::string_view MapPointOutsideGridLog = "Reported position lies outside the map point grid: ";
inline constexpr std::string_view MapPointEntryUnreadableLog = "Map point entry is not a point: ";

} // namespace TextConstants
