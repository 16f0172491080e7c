#pragma once

#include <string_view>

// Texts of the world's placed objects, map cells, characters and timed effects.
namespace TextConstants {

// The roots under which each registry hangs the objects it makes, by registry kind: 1 and 2 the
// placed objects that stay where they are made (h, m), 3 the one that is put on the ground (w),
// 4 and 6 those that are put on the ground and keep their names (k, s), 5 the map cells.
inline constexpr std::string_view RegistryRoot1 = "ObjectsH";
inline constexpr std::string_view RegistryRoot2 = "ObjectsM";
inline constexpr std::string_view RegistryRoot3 = "ObjectsW";
inline constexpr std::string_view RegistryRoot4 = "ObjectsK";
inline constexpr std::string_view RegistryRoot5 = "MapCells";
inline constexpr std::string_view RegistryRoot6 = "ObjectsS";

// The component type that content prefabs name for a map cell object.
inline constexpr std::string_view MapCellComponentType = "MapCellObject";
// The name of a map cell prefab built in code; {0}: the cell kind.
inline constexpr std::string_view MapCellPrefabFormat = "Cell{0}";

// {0}: the object's class, {1}: its name or kind.
inline constexpr std::string_view WorldObjectSpawnFailed = "No {0} can be made for the name {1}";
inline constexpr std::string_view MapCellPrefabMissing = "No map cell prefab for the kind {0}";
inline constexpr std::string_view MapCellComponentMissing = "The map cell prefab of the kind {0} has no map cell object";

// The stand-in object of an effect name that the catalogue lacks.
inline constexpr std::string_view MissingEffectName = "MissingEffect_";

// Characters.
inline constexpr std::string_view CharacterNamePrefix = "Character_";
inline constexpr std::string_view CatalogueEmpty = "The unit prefab catalogue has no prefab for the request";
inline constexpr std::string_view CharacterModelFailed = "No character model could be made for the unit type ";
inline constexpr std::string_view CharacterViewMissing = "The unit prefab has no character view: ";

// The animator parameters and states a character model may have.
inline constexpr std::string_view SpeedParam = "Speed";
inline constexpr std::string_view ArriveTrigger = "Arrive";
inline constexpr std::string_view FirstHoldParam = "HoldFirst";
inline constexpr std::string_view SecondHoldParam = "HoldSecond";
// A bool parameter and the state of the same name, or a trigger.
inline constexpr std::string_view ActionParam = "Action";
inline constexpr std::string_view ActionTrigger = "ActionTrigger";
// A trigger and the state of the same name.
inline constexpr std::string_view DefeatParam = "Defeat";
// Words that mark a defeat clip in its name (compared ignoring case).
inline constexpr std::string_view DefeatClipWord1 = "defeat";
inline constexpr std::string_view DefeatClipWord2 = "death";
inline constexpr std::string_view DefeatClipWord3 = "die";

// The nameplate prefab, under the build's resources.
inline constexpr std::string_view NameplatePrefabPath = "Prefabs/Nameplate";
// The component type that prefab descriptions name for a nameplate, and for a character view.
inline constexpr std::string_view NameplateComponentType = "Nameplate";
inline constexpr std::string_view CharacterViewComponentType = "CharacterView";
// The component types of the world's clickable marks and of the five placed kinds, with the
// fields that set the usable and enterable flags.
inline constexpr std::string_view ExitMarkerComponentType = "ExitMarker";
inline constexpr std::string_view ClickableObjectComponentType = "ClickableObject";
inline constexpr std::string_view WorldObjectKComponentType = "WorldObjectK";
inline constexpr std::string_view WorldObjectSComponentType = "WorldObjectS";
inline constexpr std::string_view WorldObjectWComponentType = "WorldObjectW";
inline constexpr std::string_view WorldObjectHComponentType = "WorldObjectH";
inline constexpr std::string_view WorldObjectMComponentType = "WorldObjectM";
inline constexpr std::string_view UsableField = "usable";
inline constexpr std::string_view EnterableField = "enterable";

// The bones equipment hangs on, and the object that holds the equipment models.
inline constexpr std::string_view FirstHandBone = "HandFirst";
inline constexpr std::string_view SecondHandBone = "HandSecond";
inline constexpr std::string_view EquipmentRootName = "Equipment";
// An equipment holder is named prefix + side suffix; its model prefab name + separator + suffix.
inline constexpr std::string_view EquipmentModelPrefix = "Equipment_";
inline constexpr std::string_view FirstSideSuffix = "First";
inline constexpr std::string_view NameMarker = "Second";
inline constexpr std::string_view EquipmentNameSeparator = "_";
// The node of an equipment model that its placement moves, when the model has one.
inline constexpr std::string_view GripName = "Grip";
inline constexpr std::string_view GripNameAlt = "Handle";

// The avatar's commands as the server confirms them.
// The server's end of a timed activity.
inline constexpr std::string_view MessageTypeCommandEnd = "activityEnd";
// The seconds of the activity a good reply to a unit move opens.
inline constexpr std::string_view MemberDuration = "duration";
inline constexpr std::string_view CommandReplyOk = "The unit move was accepted: command mode begins";
inline constexpr std::string_view CommandReplyFailed = "The unit move was refused: the avatar stays where it is";
inline constexpr std::string_view CommandReplyUnreadable = "The unit move reply cannot be read: ";
// {id}: the unit whose relayed move was skipped.
inline constexpr std::string_view RelayedMoveUnreadable = "A relayed move cannot be read, for the unit ";
inline constexpr std::string_view CommandFlagTrue = "true";
inline constexpr std::string_view CommandFlagFalse = "false";

// The names of the prefabs built in code.
inline constexpr std::string_view MessageHandlerNamePrefab = "ServerMessageHandler";
inline constexpr std::string_view UnitCatalogueNamePrefab = "UnitPrefabCatalog";
inline constexpr std::string_view EffectCatalogueNamePrefab = "TimedEffectCatalogue";

} // namespace TextConstants
