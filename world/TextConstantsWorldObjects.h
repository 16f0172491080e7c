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
inline constexpr std::string_view RegistryNotConstructedLog = "World object registry used before it was constructed, for ";
inline constexpr std::string_view FactoryNotConstructed = "A world factory was used before it was constructed";

// The stand-in object of an effect name that the catalogue lacks.
inline constexpr std::string_view MissingEffectName = "MissingEffect_";

// Characters.
inline constexpr std::string_view CharacterNamePrefix = "Character_";
inline constexpr std::string_view CatalogueEmpty = "The unit prefab catalogue has no prefab for the request";
inline constexpr std::string_view CharacterModelFailed = "No character model could be made for the unit type ";
inline constexpr std::string_view CharacterViewMissing = "The unit prefab has no character view: ";

// The names of the prefabs built in code.
inline constexpr std::string_view MessageHandlerNamePrefab = "ServerMessageHandler";
inline constexpr std::string_view UnitCatalogueNamePrefab = "UnitPrefabCatalog";
inline constexpr std::string_view EffectCatalogueNamePrefab = "TimedEffectCatalogue";

} // namespace TextConstants
