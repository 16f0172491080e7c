#pragma once

#include <string_view>

// Texts of the battle board.
namespace TextConstants {

inline constexpr std::string_view BoardControllerName = "BoardController";
inline constexpr std::string_view BoardCameraName = "BoardCamera";

} // namespace TextConstants
