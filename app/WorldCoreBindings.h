#pragma once

#include "engine/core/Ref.h"
#include "world/MapGridSettings.h"
#include "world/PlacementList.h"
#include "world/WorldScreens.h"

#include <vector>

namespace engine {
class Component;
class Container;
class GameObject;
} // namespace engine

// The bindings of the world's core services, one function per row (or group of rows) of the
// main installer. Each binds single instances; the interfaces the interface shell asks for are
// bound to the same objects.
namespace app {

// The four maps of the world (their data assets, TextConstants::MapDataName0 to 3) and the view
// radius.
world::MapGridSettings WorldMapSettings();
// MapCellGrid (self, new), and ui::IWorldMapData to it. Needs foundation::ILogSink, the content
// (foundation::IContentTexts, foundation::IPrefabSource) and foundation::TypeHandlerRegistry.
void BindMapCellGrid(engine::Container& container, world::MapGridSettings settings = WorldMapSettings());
// The prefabs of the points of interest, by the kind (second number) of the placement list's lines.
std::vector<world::PlacementPrefabName> PlacementCatalogue();
// world::PlacementList with its catalogue, loaded from its text resource; the catalogue's prefabs
// come from the content (foundation::IPrefabSource) once it is loaded.
void BindPlacementList(engine::Container& container, std::vector<world::PlacementPrefabName> catalogue = PlacementCatalogue());
// UnitCommandController (interfaces and self: ui::IUnitCommandController, net::IPlayerStartState).
void BindUnitCommandController(engine::Container& container);
// CameraRig from the prefab (its ViewRangeController is injected with it), and ui::ICameraRig.
void BindCameraRig(engine::Container& container, engine::Ref<engine::GameObject> cameraRigPrefab);
// The two world components of the world prefabs: world::WorldInput from A, world::WeatherController
// (and ui::IWeatherController) from B.
void BindWorldPrefabComponents(
    engine::Container& container, engine::Ref<engine::GameObject> worldPrefabA, engine::Ref<engine::GameObject> worldPrefabB);
// WorldClock on the host's game object, and ui::IWorldClock.
void BindWorldClock(engine::Container& container, engine::Ref<engine::Component> clockHost);
// DayNightCycle on the host's game object, and ui::IDayNightCycle.
void BindDayNightCycle(engine::Container& container, engine::Ref<engine::Component> dayNightHost);
// The world view-range interface (foundation::IViewGrid) to the one MapCellGrid.
void BindViewGrid(engine::Container& container);
// The world service: world::IWorldPath to a CellPathFollower over the map cells on the ground (and itself).
void BindWorldPath(engine::Container& container);
// WorldController (interfaces and self: ui::IWorldController and the initialise and tick lists),
// without its screens (WorldController::SetScreens gives them, since the world screen holds the
// controller). Its HUD is injected when ui::WorldHud and ui::MapPanel are bound.
void BindWorldController(engine::Container& container);

} // namespace app
