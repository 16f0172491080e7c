#pragma once

#include <string_view>

// Texts of the world: scene object names, identifiers and the world controller's log lines.
namespace TextConstants {

// The identifiers of the five area followers bound by the world scene's reference installer.
inline constexpr std::string_view WorldAnchorId1 = "world.anchor1";
inline constexpr std::string_view WorldAnchorId2 = "world.anchor2";
inline constexpr std::string_view WorldAnchorId3 = "world.anchor3";
inline constexpr std::string_view WorldAnchorId4 = "world.anchor4";
inline constexpr std::string_view WorldAnchorId5 = "world.anchor5";

// Dialogs and captions of the world controller.
inline constexpr std::string_view QuitLabel = "Quit";
inline constexpr std::string_view CancelLabel = "Cancel";
inline constexpr std::string_view QuitMessage = "Leave the world and quit?";
// The dialog of the exit marker: both leave buttons leave the world and quit.
inline constexpr std::string_view ExitMessage = "Leave the world here?";
inline constexpr std::string_view ExitLabelA = "Leave";
inline constexpr std::string_view ExitLabelB = "Leave and quit";
// The sub-type of a server message that the world shows in a dialog.
inline constexpr std::string_view MessageTypeDialog = "worldDialog";
inline constexpr std::string_view LoadingCaption = "Loading the world";
inline constexpr std::string_view ConnectionLostText = "The connection to the server was lost.";

// The id of the guide: objects and avatars with it are made with GuideUnitType.
inline constexpr std::string_view GuideId = "guide";
inline constexpr std::string_view AvatarName = "You";
// {0}: a view's name, {1}: its new level.
inline constexpr std::string_view LevelFormat = "{0} is now level {1}";

// Info lines a player would notice.
inline constexpr std::string_view WorldConnectingLog = "Connecting to the game server";
inline constexpr std::string_view WorldConnectedLog = "Connected to the game server";
inline constexpr std::string_view WorldLoginSentLog = "Login sent";
inline constexpr std::string_view WorldConnectionErrorLog = "Connection error: ";
inline constexpr std::string_view WorldPointsLoadingLog = "Points to place: ";
inline constexpr std::string_view WorldPointsPlacedLog = "Points placed: ";
inline constexpr std::string_view WorldPointsUnreadableLog = "The point list is unreadable: ";
// {0}: the area whose map was loaded, {1}: the map cell objects standing around the avatar.
inline constexpr std::string_view WorldMapLoadedLog = "World map of area {0} loaded, map cells standing: {1}";

inline constexpr std::string_view WorldEnteredLog = "Entered the world as ";
// {0}: the area entered, {1}: x, {2}: z of the arrival position.
inline constexpr std::string_view WorldAreaEnteredLog = "Entered area {0} at ({1}, {2})";
inline constexpr std::string_view WorldStartAreaUnknownLog = "The start area does not exist: ";
inline constexpr std::string_view WorldObjectListUnreadableLog = "The object list is unreadable: ";
inline constexpr std::string_view WorldSubCommandSkippedLog = "A world message names no view it can change: ";
inline constexpr std::string_view WorldNoUnitFactoryLog = "No unit factory: the avatar cannot be made";
inline constexpr std::string_view WorldGuideArrivedLog = "The guide reached the avatar";
inline constexpr std::string_view WorldSceneReloadLog = "Reloading the world scene";
inline constexpr std::string_view WorldPlacedObjectUnknownLog = "A world message names no placed object at place key ";
inline constexpr std::string_view WorldPlacedMessageUnreadableLog = "A placed-object message is unreadable: ";
inline constexpr std::string_view WorldObjectUsedUpLog = "Used up the object at place key ";
inline constexpr std::string_view WorldCommandCancelledLog = "The server cancelled the avatar's command";
inline constexpr std::string_view WorldNoRoutineHostLog = "No routine host: a timed world step is skipped";

// The mouse axes that orbit a camera while the right button is held (horizontal, vertical).
inline constexpr std::string_view InputAxisD = "Mouse X";
inline constexpr std::string_view InputAxisC = "Mouse Y";
// The binding id of the world screen, the one screen on which the world camera reads input.
inline constexpr char WorldScreenId[] = "world.screen";

// Scene object and prefab names.
inline constexpr std::string_view CameraRigName = "CameraRig";
inline constexpr std::string_view MainCameraTag = "MainCamera";
inline constexpr std::string_view OverlayCameraName = "OverlayCamera";
inline constexpr std::string_view WorldInputName = "WorldInput";
inline constexpr std::string_view WeatherName = "Weather";
inline constexpr std::string_view ClockHostName = "WorldClock";
inline constexpr std::string_view DayNightHostName = "DayNight";
inline constexpr std::string_view RoutineHostName = "WorldRoutines";
inline constexpr std::string_view FollowerNameFormat = "Follower";
inline constexpr std::string_view ToggleManagerName = "Toggles";
inline constexpr std::string_view ToggleObjectName = "Toggle";
inline constexpr std::string_view ModeGaugeName = "ModeGauge";
inline constexpr std::string_view ModePanelName = "ModePanel";
inline constexpr std::string_view TargetMarkerName = "TargetMarker";
inline constexpr std::string_view MinimapCameraName = "MinimapCamera";
inline constexpr std::string_view MinimapMarkerName = "HeadingMarker";
inline constexpr std::string_view SkyDomeName = "SkyDome";
inline constexpr std::string_view ClockLightName = "ClockLight";
inline constexpr std::string_view SunName = "Sun";
inline constexpr std::string_view MoonName = "Moon";
inline constexpr std::string_view RainName = "Rain";
inline constexpr std::string_view SnowName = "Snow";
inline constexpr std::string_view StormName = "Storm";
inline constexpr std::string_view WeatherSoundName = "Sound";

// The sky's material names: the moon disc's phase texture, and the clouds' shader marker (found in
// the lower-cased shader name) with the colour that the overcast and the cloud level set.
inline constexpr std::string_view MoonPhaseTextureProperty = "_MainTex";
inline constexpr std::string_view CloudShaderMarker = "cloud";
inline constexpr std::string_view CloudColorProperty = "_CloudColor";

} // namespace TextConstants
