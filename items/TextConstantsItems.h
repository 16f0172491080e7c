#pragma once

#include <string_view>

// Texts of the inventory and item screens.
namespace TextConstants {

inline constexpr std::string_view InventoryScreenName = "InventoryScreen";
inline constexpr std::string_view InventoryHeaderName = "Header";
inline constexpr std::string_view InventoryDetailsName = "Details";
inline constexpr std::string_view InventoryBackName = "Back";
inline constexpr std::string_view InventoryBackLabel = "Back";
inline constexpr std::string_view SlotsRootName = "Slots";
inline constexpr std::string_view BagGridName = "Bag";
inline constexpr std::string_view CategoryTabsName = "Tabs";

} // namespace TextConstants
