#pragma once

#include <string_view>

// Texts of the settings panels and the world HUD.
namespace TextConstants {

// The graphics panel logs every change of its fourth switch.
inline constexpr std::string_view GraphicsToggleLogPrefix = "Detail objects switched on: ";
inline constexpr std::string_view GraphicsQualityMissingLog
    = "The graphics settings panel has no quality setting to apply";

// Between the width and the height of a resolution's label.
inline constexpr std::string_view SizeSeparator = " x ";
inline constexpr std::string_view ResolutionIndexInvalidLog
    = "No resolution at the chosen index; the screen is left as it is: ";

// The camera distance and view range texts: {0} is the number (limits whole, values to a tenth).
inline constexpr std::string_view LimitFormat = "{0}";
inline constexpr std::string_view NumberFormat = "{0}";
// The date field's text: {0} year (four digits), {1} month, {2} day, {3} hour, {4} minute (two
// digits each). DateTime::TryParse reads this form back.
inline constexpr std::string_view DateFormat = "{0}-{1}-{2} {3}:{4}";
inline constexpr std::string_view DateUnreadableLog = "The date text cannot be read; the clock is left as it is: ";

// The season and weather dropdowns, copied from the first dropdown of the parameters panel.
inline constexpr std::string_view DropdownTemplateMissing
    = "The game parameters panel has no dropdown to copy; the season and weather choices are left out";
inline constexpr std::string_view SeasonDropdownName = "SeasonDropdown";
inline constexpr std::string_view WeatherDropdownName = "WeatherDropdown";
inline constexpr std::string_view SeasonAuto = "Season: follow the calendar";
inline constexpr std::string_view WeatherAuto = "Weather: follow the forecast";
inline constexpr std::string_view WeatherOption1 = "Clear";
inline constexpr std::string_view WeatherOption2 = "Rain";
inline constexpr std::string_view WeatherOption3 = "Snow";
inline constexpr std::string_view WeatherOption4 = "Fog";

// SeasonInfo::Name of seasons 0 to 3.
inline constexpr std::string_view SeasonName0 = "Spring";
inline constexpr std::string_view SeasonName1 = "Summer";
inline constexpr std::string_view SeasonName2 = "Autumn";
inline constexpr std::string_view SeasonName3 = "Winter";

// The two view preferences of the battle board (integers; 1 is on).
inline constexpr std::string_view ViewPrefKeyA = "view.boardCameraA";
inline constexpr std::string_view ViewPrefKeyB = "view.boardCameraB";

inline constexpr std::string_view ParametersNotSetUpLog
    = "The game parameters panel has no camera rig; the distance and range stay unset";

// Object names and labels of the settings prefabs.
inline constexpr std::string_view GraphicsPanelName = "GraphicsSettingsPanel";
inline constexpr std::string_view GraphicsToggleAName = "SceneryObjects";
inline constexpr std::string_view GraphicsToggleALabel = "Scenery objects";
inline constexpr std::string_view GraphicsToggleBName = "Shadows";
inline constexpr std::string_view GraphicsToggleBLabel = "Shadows";
inline constexpr std::string_view GraphicsToggleCName = "LowDetail";
inline constexpr std::string_view GraphicsToggleCLabel = "Low detail at a distance";
inline constexpr std::string_view GraphicsToggleDName = "DetailObjects";
inline constexpr std::string_view GraphicsToggleDLabel = "Detail objects";
inline constexpr std::string_view ResolutionPanelName = "ResolutionSettings";
inline constexpr std::string_view ResolutionDropdownName = "Resolution";
inline constexpr std::string_view FullScreenToggleName = "FullScreen";
inline constexpr std::string_view FullScreenLabel = "Full screen";
inline constexpr std::string_view ResolutionApplyName = "Apply";
inline constexpr std::string_view ResolutionApplyLabel = "Apply";
inline constexpr std::string_view ParametersPanelName = "GameParametersPanel";
inline constexpr std::string_view ParametersCaptionName = "Caption";
inline constexpr std::string_view ParametersScreenButtonName = "Back";
inline constexpr std::string_view ParametersScreenButtonLabel = "Back";
inline constexpr std::string_view DistanceCaption = "Camera distance";
inline constexpr std::string_view DistanceSliderName = "Distance";
inline constexpr std::string_view DistanceMinName = "DistanceMin";
inline constexpr std::string_view DistanceValueName = "DistanceValue";
inline constexpr std::string_view DistanceMaxName = "DistanceMax";
inline constexpr std::string_view RangeCaption = "View range";
inline constexpr std::string_view RangeSliderName = "Range";
inline constexpr std::string_view RangeMinName = "RangeMin";
inline constexpr std::string_view RangeValueName = "RangeValue";
inline constexpr std::string_view RangeMaxName = "RangeMax";
inline constexpr std::string_view VolumeCaption = "Volume";
inline constexpr std::string_view VolumeSliderName = "Volume";
inline constexpr std::string_view DateFieldName = "Date";
inline constexpr std::string_view ViewToggleAName = "BoardCameraA";
inline constexpr std::string_view ViewToggleALabel = "Board camera follows the unit";
inline constexpr std::string_view ViewToggleBName = "BoardCameraB";
inline constexpr std::string_view ViewToggleBLabel = "Board camera from above";
inline constexpr std::string_view DropdownTemplateName = "DropdownTemplate";

// The HUD's location line: {0} the client version, {1} and {2} the avatar's x and z, {3} and {4}
// the map cell's x and y.
inline constexpr std::string_view LocationFormat = "{0}   X {1}   Z {2}   cell {3}, {4}";
inline constexpr std::string_view CompassNotSetUpLog
    = "The HUD's compass has no camera, dial or needle; it stands still";

// Object names and labels of the HUD prefab.
inline constexpr std::string_view HudName = "WorldHud";
inline constexpr std::string_view HudScreenButton1Name = "Screen1";
inline constexpr std::string_view HudScreenButton1Label = "Hero";
inline constexpr std::string_view HudChatButtonName = "Chat";
inline constexpr std::string_view HudChatButtonLabel = "Chat";
inline constexpr std::string_view HudScreenButton2Name = "Screen2";
inline constexpr std::string_view HudScreenButton2Label = "Items";
inline constexpr std::string_view HudFirstActionName = "FirstAction";
inline constexpr std::string_view HudFirstActionLabel = "Act";
inline constexpr std::string_view HudMapButtonName = "Map";
inline constexpr std::string_view HudMapButtonLabel = "Map";
inline constexpr std::string_view HudScreenButton3Name = "Screen3";
inline constexpr std::string_view HudScreenButton3Label = "Match";
inline constexpr std::string_view HudScreenButton4Name = "Screen4";
inline constexpr std::string_view HudScreenButton4Label = "Menu";
inline constexpr std::string_view HudScreenButton5Name = "Screen5";
inline constexpr std::string_view HudScreenButton5Label = "List";
inline constexpr std::string_view HudSecondActionName = "SecondAction";
inline constexpr std::string_view HudSecondActionLabel = "Act 2";
inline constexpr std::string_view HudScreenButton6Name = "Screen6";
inline constexpr std::string_view HudScreenButton6Label = "Setup";
inline constexpr std::string_view HudScreenButton7Name = "Screen7";
inline constexpr std::string_view HudScreenButton7Label = "Help";
inline constexpr std::string_view HudStatusName = "Status";
inline constexpr std::string_view HudLocationName = "Location";
inline constexpr std::string_view HudCompassDialName = "CompassDial";
inline constexpr std::string_view HudCompassNeedleName = "CompassNeedle";
// The run toggle's sprites among the shipped resources.
inline constexpr std::string_view HudRunOnSpritePath = "Sprites/RunOn";
inline constexpr std::string_view HudRunOffSpritePath = "Sprites/RunOff";

// Object names of the parts that the settings and HUD prefabs are built from.
inline constexpr std::string_view PartLabelName = "Label";
inline constexpr std::string_view PartCheckName = "Check";
inline constexpr std::string_view PartFillAreaName = "FillArea";
inline constexpr std::string_view PartFillName = "Fill";
inline constexpr std::string_view PartHandleName = "Handle";

} // namespace TextConstants
