#pragma once

#include <string_view>

// Texts of the server list handler: the two placement lists and what the handler logs.
namespace TextConstants {

// The reply of this type carries a placement list in PlacementRowsMemberA.
inline constexpr std::string_view MessageTypePlacements = "placements";
// A message of this kind, of whatever type and status, carries one in PlacementRowsMemberB.
inline constexpr std::string_view PlacementsKind = "objects";
inline constexpr std::string_view PlacementRowsMemberA = "rows";
inline constexpr std::string_view PlacementRowsMemberB = "placed";

inline constexpr std::string_view UnexpectedPlacementLog = "Unexpected placement code: ";
inline constexpr std::string_view EmptyPlacementLog = "Placement row without a code: ";
inline constexpr std::string_view PlacementListUnreadableLog = "Placement list could not be read: ";
inline constexpr std::string_view PlacementMapMissingLog = "No placement map for the code: ";

} // namespace TextConstants
