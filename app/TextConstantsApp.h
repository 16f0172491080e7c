/*
 * Gathers fixed texts as compile-time string views: object and scene names, captions, and the
 * beginnings of messages. The views own nothing and point at literals, so they stay valid for the
 * whole run; callers build a std::string where they join texts or need an owned one.
 * TextConstantsRun.h adds to the same namespace and StartupSteps.cpp includes both headers, so a
 * constant's name must be unique across them.
 */
#pragma once

#include <string_view>

// Texts of the client's composition root and its executable.
namespace TextConstants {

inline constexpr std::string_view BoardPrefabMissing
    = "The three-dimensional board is selected but its controller prefab is missing; using the flat board view";
// The prefabs the client's board is dressed with.
inline constexpr std::string_view BoardModelPrefabName = "BoardModel";
inline constexpr std::string_view BoardObjectPrefabName = "BoardObject";
inline constexpr std::string_view BoardMarkPrefabName = "BoardMark";
inline constexpr std::string_view SelectionMarkerPrefabName = "SelectionMarker";
inline constexpr std::string_view SelectionMarkerHitName = "Hit";
inline constexpr std::string_view EquipmentPrefabName = "Blade";
inline constexpr std::string_view UnitMarkerParentName = "UnitMarkers";
inline constexpr std::string_view ContentDownloaderPrefabMissing = "The content downloader prefab is missing";
// The content prefabs of the points of interest, kinds 0 to 2 of the placement list.
inline constexpr std::string_view PointOfInterestPrefab0 = "E1";
// PlacementCatalogue puts this at index 1, so it stands for kind 1, under the same Props bundle
// key as kind 0.
inline constexpr std::string_view PointOfInterestPrefab1 = "E2";
// Index 2 of the catalogue, and the one of the three that is looked up under the Structures bundle
// key.
inline constexpr std::string_view PointOfInterestPrefab2 = "A1";
inline constexpr std::string_view ClientSceneName = "Client";
inline constexpr std::string_view StartSceneName = "Start";
inline constexpr std::string_view StartPanelName = "StartPanel";
inline constexpr std::string_view StartPanelTitleName = "Title";
inline constexpr std::string_view StartPanelTitle = "Welcome";
// In the start panel's pairs, the Name constant names the created object and the Label constant is
// its caption, so a caption can change without renaming the object.
inline constexpr std::string_view StartFirstToggleName = "First";
inline constexpr std::string_view StartFirstToggleLabel = "Mode A";
inline constexpr std::string_view StartSecondToggleName = "Second";
inline constexpr std::string_view StartSecondToggleLabel = "Mode B";
// The scene name, this object name and the button's caption are all "Start" but are used
// separately; changing one must not be taken to change the others.
inline constexpr std::string_view StartButtonName = "Start";
inline constexpr std::string_view StartButtonLabel = "Start";
inline constexpr std::string_view QuitButtonName = "Quit";
inline constexpr std::string_view QuitButtonLabel = "Quit";
inline constexpr std::string_view StartLoadingName = "Loading";
inline constexpr std::string_view StartLoadingText = "Loading...";
inline constexpr std::string_view InterfaceCanvasName = "Interface";
inline constexpr std::string_view EventSystemName = "EventSystem";
inline constexpr std::string_view ClientMixerName = "Client";
// The board sandbox's scene (--sandbox).
inline constexpr std::string_view SandboxSceneName = "BoardSandbox";
inline constexpr std::string_view SandboxObjectName = "BoardSandbox";
inline constexpr std::string_view SandboxLightName = "Sun";
inline constexpr std::string_view SandboxUnitCatalogueName = "SandboxUnits";
inline constexpr std::string_view SandboxOwnModelPrefix = "OwnUnit";
inline constexpr std::string_view SandboxOtherModelPrefix = "OtherUnit";
inline constexpr std::string_view SandboxModelShader = "Standard";

// This is only the text shown to the user: editing it does not change which options are accepted.
inline constexpr std::string_view Usage
    = "usage: game_client [--config FILE] [--data-path DIR] [--persistent-data-path DIR] [--headless] [--sandbox] [--frames N] [--script FILE] [--screenshot FILE.png]";
inline constexpr std::string_view OptionUnknown = "unknown option ";
inline constexpr std::string_view OptionNeedsValue = "this option needs a value: ";
inline constexpr std::string_view OptionBadFrames = "--frames needs a whole number of frames, not ";
// StartupSteps appends the path directly, so the closing space is the only separator, as in
// "Cannot read the configuration record client.json". The messages for a missing, malformed or
// serverless file are in TextConstantsRun.h.
inline constexpr std::string_view ConfigFileUnreadable = "Cannot read the configuration record ";
inline constexpr std::string_view ClientStopped = "Client stopped after frames: ";
inline constexpr std::string_view RunLogFileName = "run.log";
inline constexpr std::string_view RunLogOpenFailed = "Cannot open the run log ";
inline constexpr std::string_view LogFileErrorTag = "error: ";
inline constexpr std::string_view LogFileWarningTag = "warning: ";

} // namespace TextConstants
