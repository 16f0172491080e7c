/*
 * Describes to the container how the world's core services are made and under which types they can
 * be asked for. Most functions bind a concrete class as a single instance, and many then add an
 * interface that leads to that same instance. Dependencies are looked up inside the factory
 * callbacks, when a service is built, and not while the binding functions run. The map cell grid
 * is the most shared object: it serves as map data, as view grid and as an argument of the world
 * controller.
 */
#include "app/WorldCoreBindings.h"

#include "app/TextConstantsApp.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "foundation/content/IContentTexts.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/TypeHandlerRegistry.h"
#include "foundation/placement/IViewGrid.h"
#include "net/ConnectionFlowController.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/IPlayerStartState.h"
#include "net/ServerConnection.h"
#include "net/ServerMessageHandler.h"
#include "ui/ports/ICameraRig.h"
#include "ui/ports/IScreen.h"
#include "ui/ports/IDayNightCycle.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWeatherController.h"
#include "ui/ports/IWorldClock.h"
#include "ui/ports/IWorldController.h"
#include "ui/ports/IWorldMapData.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldHud.h"
#include "ui/model/WorldSettings.h"
#include "world/CameraRig.h"
#include "world/CellPathFollower.h"
#include "world/DayNightCycle.h"
#include "world/MapCellGrid.h"
#include "world/TextConstantsMap.h"
#include "world/ModeGauge.h"
#include "world/TargetMarker.h"
#include "world/UnitCommandController.h"
#include "world/ViewRangeController.h"
#include "world/WeatherController.h"
#include "world/WorldClock.h"
#include "world/WorldController.h"
#include "world/WorldInput.h"

#include <memory>

namespace app {

using engine::Container;

namespace {

// Consumers of the interface get the object bound as Concrete.
template<typename Interface, typename Concrete>
void BindAlias(Container& container)
{
    // The callback returns a reference to the object already bound as Concrete, so the alias
    // creates and owns nothing. Concrete must be bound in a container that this one can resolve
    // from by the time the interface is first requested. Binding the interface straight to the
    // class instead could give its consumers a second instance with its own state.
    container.Bind<Interface>()
        .FromMethodRef([](Container& c) -> Interface& { return c.Resolve<Concrete>(); })
        .AsSingle();
}

// Turns a component into the object it sits on. An empty host gives an empty reference, which
// avoids reading gameObject through null and leaves the binding to deal with it.
engine::Ref<engine::GameObject> HostObject(const engine::Ref<engine::Component>& host)
{
    return host ? engine::Ref<engine::GameObject>(&host->gameObject()) : engine::Ref<engine::GameObject>();
}

} // namespace

world::MapGridSettings WorldMapSettings()
{
    // Only the entries are filled in; every other setting keeps the default from MapGridSettings.
    // Each entry pairs a map id with its data name, and the two count from different starts: 1003
    // goes with MapDataName2.
    world::MapGridSettings settings;
    settings.entries = {{1001, std::string(TextConstants::MapDataName0)}, {1002, std::string(TextConstants::MapDataName1)},
        {1003, std::string(TextConstants::MapDataName2)}, {1004, std::string(TextConstants::MapDataName3)}};
    return settings;
}

void BindMapCellGrid(Container& container, world::MapGridSettings settings)
{
    // The settings are captured by value because the callback can run after this function has
    // returned, when the parameter no longer exists.
    container.Bind<world::MapCellGrid>()
        .FromMethod([settings](Container& c) {
            return std::make_unique<world::MapCellGrid>(settings, c.Resolve<foundation::ILogSink>(),
                c.Resolve<foundation::IContentTexts>(), c.Resolve<foundation::IPrefabSource>(),
                c.Resolve<foundation::TypeHandlerRegistry>());
        })
        .AsSingle();
    BindAlias<ui::IWorldMapData, world::MapCellGrid>(container);
}

std::vector<world::PlacementPrefabName> PlacementCatalogue()
{
    using foundation::BundleKey;
    // The position in this list is the kind, so the order matters: a placement line of kind 2 gets
    // the third entry, PointOfInterestPrefab2 from Structures. Inserting an entry anywhere but at
    // the end would shift the kinds after it.
    return {{BundleKey::Props, std::string(TextConstants::PointOfInterestPrefab0)},
        {BundleKey::Props, std::string(TextConstants::PointOfInterestPrefab1)},
        {BundleKey::Structures, std::string(TextConstants::PointOfInterestPrefab2)}};
}

void BindPlacementList(Container& container, std::vector<world::PlacementPrefabName> catalogue)
{
    container.Bind<world::PlacementList>()
        .FromMethod([catalogue = std::move(catalogue)](Container& c) {
            // The prefab source is optional here: TryResolve gives a pointer, null when nothing is
            // bound, where the other services in this file use Resolve and require one.
            auto list = std::make_unique<world::PlacementList>(c.TryResolve<foundation::IPrefabSource>());
            // The catalogue is assigned before Load so that it is in place while the lines are
            // read. The captured list is const inside the callback, so this copies it and leaves
            // the capture intact.
            list->contentCatalogue = catalogue;
            list->Load();
            return list;
        })
        .AsSingle();
}

void BindUnitCommandController(Container& container)
{
    // One object answers for the class and both interfaces, so the start state that the net code
    // sets is the state the command controller works with.
    container.BindInterfacesAndSelfTo<world::UnitCommandController, ui::IUnitCommandController, net::IPlayerStartState>()
        .FromMethod([](Container& c) {
            return std::make_unique<world::UnitCommandController>(
                c.Resolve<net::ServerConnection>(), c.Resolve<world::TargetMarker>());
        })
        .AsSingle();
}

void BindCameraRig(Container& container, engine::Ref<engine::GameObject> cameraRigPrefab)
{
    // The view range controller rides on the rig's prefab and is injected with it.
    container.RegisterInjectable<world::ViewRangeController>();
    container.Bind<world::CameraRig>().FromComponentInNewPrefab(cameraRigPrefab).AsSingle();
    BindAlias<ui::ICameraRig, world::CameraRig>(container);
}

void BindWorldPrefabComponents(
    Container& container, engine::Ref<engine::GameObject> worldPrefabA, engine::Ref<engine::GameObject> worldPrefabB)
{
    container.Bind<world::WorldInput>().FromComponentInNewPrefab(worldPrefabA).AsSingle();
    container.Bind<world::WeatherController>().FromComponentInNewPrefab(worldPrefabB).AsSingle();
    BindAlias<ui::IWeatherController, world::WeatherController>(container);
}

void BindWorldClock(Container& container, engine::Ref<engine::Component> clockHost)
{
    // The host only points to a game object; the component bound is the WorldClock on that object,
    // whatever type the host itself has.
    container.Bind<world::WorldClock>().FromComponentOn(HostObject(clockHost)).AsSingle();
    BindAlias<ui::IWorldClock, world::WorldClock>(container);
}

void BindDayNightCycle(Container& container, engine::Ref<engine::Component> dayNightHost)
{
    container.Bind<world::DayNightCycle>().FromComponentOn(HostObject(dayNightHost)).AsSingle();
    BindAlias<ui::IDayNightCycle, world::DayNightCycle>(container);
}

// Adds only an alias, so resolving IViewGrid also needs BindMapCellGrid to have been applied.
void BindViewGrid(Container& container)
{
    // The placement maps must ask the grid that the avatar moves, not a second one.
    BindAlias<foundation::IViewGrid, world::MapCellGrid>(container);
}

void BindWorldPath(Container& container)
{
    // With no factory callback given, the container constructs the follower itself.
    container.BindInterfacesAndSelfTo<world::CellPathFollower, world::IWorldPath>().AsSingle();
}

void BindWorldController(Container& container)
{
    // The controller is put together in stages: constructor, Construct, then the optional HUD. All
    // of them finish before the container hands it out, so a consumer finds everything set except
    // the screens, which start empty.
    container.BindInterfacesAndSelfTo<world::WorldController, ui::IWorldController>()
        .FromMethod([](Container& c) {
            auto controller = std::make_unique<world::WorldController>(c.Resolve<net::ServerConnection>(),
                c.Resolve<world::MapCellGrid>(), c.Resolve<ui::WorldSettings>(),
                c.Resolve<world::UnitCommandController>(), c.Resolve<foundation::ILogSink>(), world::WorldScreens {});
            // Construct takes the services that the constructor does not. ModeGauge is the
            // optional one and arrives as a null pointer when it is not bound.
            controller->Construct(c.Resolve<net::ServerMessageHandler>(), c.Resolve<ui::ScreenSwitcher>(),
                c.Resolve<net::IDialogService>(), c.Resolve<ui::TimedFillBar>(), c.Resolve<ui::LoginScreen>(),
                c.Resolve<net::INoticePopup>(), c.Resolve<net::ConnectionFlowController>(),
                c.TryResolve<world::ModeGauge>());
            ui::WorldHud* hud = c.TryResolve<ui::WorldHud>();
            ui::MapPanel* map = c.TryResolve<ui::MapPanel>();
            // InjectHud takes both by reference, so it needs the pair: with WorldHud bound but no
            // MapPanel, the controller is still returned, without a HUD.
            if (hud && map)
                controller->InjectHud(*hud, *map);
            return controller;
        })
        .AsSingle();
}

} // namespace app
