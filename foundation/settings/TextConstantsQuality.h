#pragma once

#include <string_view>

// Texts of the sound volume and graphics quality settings.
namespace TextConstants {

// The master volume (a float from 0.01 to 1) and the mixer parameter that takes it in decibels.
inline constexpr std::string_view VolumePrefKey = "audio.volume";
inline constexpr std::string_view VolumeMixerParameter = "MasterVolume";

// The four graphics switches (integers; above 0 is on) and the once-only advice flag.
inline constexpr std::string_view OptionPrefKey1 = "graphics.sceneryObjects";
inline constexpr std::string_view OptionPrefKey2 = "graphics.shadows";
inline constexpr std::string_view OptionPrefKey3 = "graphics.lowDetail";
inline constexpr std::string_view OptionPrefKey4 = "graphics.detailObjects";
inline constexpr std::string_view AdvicePrefKey = "graphics.lowEndAdviceShown";

inline constexpr std::string_view AdviceText
    = "This device may find the game hard to draw. If it runs slowly, switch off shadows and scenery "
      "objects in the graphics settings.";
inline constexpr std::string_view AdviceButtonLabel = "OK";

inline constexpr std::string_view VolumeNotFiniteLog = "A volume that is not a number is ignored";
inline constexpr std::string_view VolumeMixerMissingLog = "The sound volume has no audio mixer to apply to";
inline constexpr std::string_view AdviceDialogsMissingLog = "The low-end advice has no dialog service to show it";

} // namespace TextConstants
