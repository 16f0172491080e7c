#pragma once

#include <string_view>

// Texts of the placement list, the map point generator and the anchors of placed objects.
namespace TextConstants {

// The placement list: a text resource of lines "first second x z".
inline constexpr std::string_view PlacementListPath = "PlacementList";
inline constexpr std::string_view PlacementListMissingLog = "Placement list missing: ";
inline constexpr std::string_view PlacementLineMalformedLog = "Placement list line {0} is not four whole numbers, skipped: {1}";
inline constexpr std::string_view PlacementIndexOutOfRangeLog = "Placement catalogue has no prefab {0}";
inline constexpr std::string_view PlacementPrefabNotInContentLog = "Placement catalogue prefab {0} is not in the content: {1}";

// The map point generator's output, under the data path: one line "first kind x z" a point.
inline constexpr std::string_view PointFileFolder = "MapPoints";
inline constexpr std::string_view PointFileName = "generated_points.txt";
inline constexpr std::string_view PointLineFormat = "{0} {1} {2} {3}";

// Anchors of placed objects: the kind that hangs on a fixed anchor, and the names that never hang.
inline constexpr std::string_view AnchorNameB = "Follower1";
inline constexpr std::string_view NoAnchorNameA = "k0";
inline constexpr std::string_view NoAnchorNameB = "s0";

} // namespace TextConstants
