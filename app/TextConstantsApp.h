#pragma once

#include <string_view>

// Texts of the client's composition root and its executable.
namespace TextConstants {

inline constexpr std::string_view BoardPrefabMissing
    = "The three-dimensional board is selected but its controller prefab is missing; using the flat board view";
inline constexpr std::string_view ContentDownloaderPrefabMissing = "The content downloader prefab is missing";
inline constexpr std::string_view ClientSceneName = "Client";
inline constexpr std::string_view InterfaceCanvasName = "Interface";
inline constexpr std::string_view EventSystemName = "EventSystem";
inline constexpr std::string_view ClientMixerName = "Client";

inline constexpr std::string_view Usage
    = "usage: game_client [--config FILE] [--data-path DIR] [--persistent-data-path DIR] [--headless] [--frames N] [--script FILE] [--screenshot FILE.png]";
inline constexpr std::string_view OptionUnknown = "unknown option ";
inline constexpr std::string_view OptionNeedsValue = "this option needs a value: ";
inline constexpr std::string_view OptionBadFrames = "--frames needs a whole number of frames, not ";
inline constexpr std::string_view ConfigUnreadable = "Cannot read the configuration record ";
inline constexpr std::string_view ClientStopped = "Client stopped after frames: ";
inline constexpr std::string_view LogFileErrorTag = "error: ";
inline constexpr std::string_view LogFileWarningTag = "warning: ";

} // namespace TextConstants
