/*
 * Binds the factories, spawners and maps through which world objects are created and tracked. Two
 * templates repeat the same binding for each of the five placed kinds, so a kind's spawner and map
 * differ only in their type argument. The maps are then gathered into one PlacementMapSet, bound
 * beside the server message handler. Since dependencies are resolved inside callbacks, the handler
 * can be bound before the maps, provided that both are bound when the first of them is requested.
 */
#include "app/WorldObjectBindings.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "foundation/placement/IGroundProbe.h"
#include "foundation/placement/IViewGrid.h"
#include "foundation/TypeHandlerRegistry.h"
#include "net/PlacementMapSet.h"
#include "net/ServerConnection.h"
#include "net/ServerMessageHandler.h"
#include "world/CharacterViewFactory.h"
#include "world/GroundProbe.h"
#include "world/IWorldObjectViewFactory.h"
#include "world/MapCellObjectCreator.h"
#include "world/MapCellObjectFactory.h"
#include "world/TimedEffectCreator.h"
#include "world/TimedEffectFactory.h"
#include "world/UnitModelFactory.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectK.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectS.h"
#include "world/WorldObjectW.h"

#include <memory>

namespace app {

using engine::Container;

namespace {

// Each T gives a separate binding and a separate single spawner, while the instantiator and the
// prefab source are requested under the same types for all of them.
template<typename T>
void BindWorldObjectSpawner(Container& container)
{
    container.Bind<world::WorldObjectSpawner<T>>()
        .FromMethod([](Container& c) {
            return std::make_unique<world::WorldObjectSpawner<T>>(
                c.Resolve<foundation::IPrefabInstantiator>(), c.Resolve<foundation::IPrefabSource>());
        })
        .AsSingle();
}

// The registry is chosen by the same T as the map, so a map cannot be given another kind's
// registry. The handler registry, view grid and ground probe do not depend on T and are common to
// the five maps.
template<typename T>
void BindPlacementMap(Container& container)
{
    container.Bind<world::WorldObjectMap<T>>()
        .FromMethod([](Container& c) {
            return std::make_unique<world::WorldObjectMap<T>>(c.Resolve<world::PlacedObjectRegistry<T>>(),
                c.Resolve<foundation::TypeHandlerRegistry>(), c.Resolve<foundation::IViewGrid>(),
                c.Resolve<foundation::IGroundProbe>());
        })
        .AsSingle();
}

} // namespace

void BindMapCellObjectFactory(Container& container)
{
    // Consumers ask for the factory type, and the callback supplies the creator that does the work
    // behind it. The character view and timed effect factories follow the same pattern with other
    // sources.
    container.BindFactory<world::MapCellObjectFactory>().FromFactory<world::MapCellObjectCreator>([](Container& c) {
        return std::make_unique<world::MapCellObjectCreator>(
            c.Resolve<foundation::IPrefabInstantiator>(), c.Resolve<foundation::IPrefabSource>());
    });
}

void BindWorldObjectSpawners(Container& container)
{
    // The kinds are listed by hand in three places: here, in BindPlacementMaps and in the set
    // filled by BindServerMessageHandler. A new kind has to be added to each of them, or it will
    // lack a spawner, a map or its pointer in the set.
    BindWorldObjectSpawner<world::WorldObjectK>(container);
    BindWorldObjectSpawner<world::WorldObjectS>(container);
    BindWorldObjectSpawner<world::WorldObjectW>(container);
    BindWorldObjectSpawner<world::WorldObjectH>(container);
    BindWorldObjectSpawner<world::WorldObjectM>(container);
}

void BindCharacterViewFactory(Container& container)
{
    // Models come from the UnitPrefabCatalog and not directly from the prefab source, so that
    // catalogue must be bound before a character view is requested.
    container.BindFactory<world::CharacterViewFactory>().FromFactory<world::UnitModelFactory>([](Container& c) {
        return std::make_unique<world::UnitModelFactory>(
            c.Resolve<foundation::IPrefabInstantiator>(), c.Resolve<world::UnitPrefabCatalog>());
    });
}

void BindWorldObjectViewFactory(Container& container)
{
    // The container constructs each record from the parameters and injects it.
    container.BindFactory<world::IWorldObjectViewFactory>().AsSingle();
}

void BindTimedEffectFactory(Container& container)
{
    container.BindFactory<world::TimedEffectFactory>().FromFactory<world::TimedEffectCreator>([](Container& c) {
        return std::make_unique<world::TimedEffectCreator>(
            c.Resolve<foundation::IPrefabInstantiator>(), c.Resolve<world::TimedEffectCatalogue>());
    });
}

void BindServerMessageHandler(Container& container, engine::Ref<engine::GameObject> messageHandlerPrefab)
{
    container.Bind<net::PlacementMapSet>()
        .FromMethod([](Container& c) {
            // The set holds plain pointers to maps that the container owns, so it must not be used
            // after they are destroyed. Resolving the set also resolves all five maps, and with
            // them their registries, the view grid and the ground probe.
            auto maps = std::make_unique<net::PlacementMapSet>();
            maps->PlacementsK = &c.Resolve<world::WorldObjectKMap>();
            maps->PlacementsS = &c.Resolve<world::WorldObjectSMap>();
            maps->PlacementsW = &c.Resolve<world::WorldObjectWMap>();
            maps->PlacementsH = &c.Resolve<world::WorldObjectHMap>();
            maps->PlacementsM = &c.Resolve<world::WorldObjectMMap>();
            return maps;
        })
        .AsSingle();
    // The handler is a component that comes with its prefab, so no constructor arguments are
    // passed here; the map set is bound separately above for it to be obtained from the container.
    container.Bind<net::ServerMessageHandler>()
        .FromComponentInNewPrefab(messageHandlerPrefab)
        .AsSingle();
}

void BindPlacementMaps(Container& container)
{
    // Bound as a single instance so that the five maps share one probe.
    container.Bind<foundation::IGroundProbe>().To<world::GroundProbeService>().AsSingle();
    BindPlacementMap<world::WorldObjectK>(container);
    BindPlacementMap<world::WorldObjectS>(container);
    BindPlacementMap<world::WorldObjectW>(container);
    BindPlacementMap<world::WorldObjectH>(container);
    BindPlacementMap<world::WorldObjectM>(container);
}

} // namespace app
