#pragma once

#include <string_view>

// Texts of the world's pieces of the battle board scene: its light, its themes and its camera.
namespace TextConstants {

inline constexpr std::string_view BoardLightName = "BoardLight";
inline constexpr std::string_view ThemeDefaultKey = "meadow";
inline constexpr std::string_view SecondThemeKey = "dusk";
inline constexpr std::string_view CameraPresetMissingWarning = "Board camera preset: no board camera to set";

} // namespace TextConstants
