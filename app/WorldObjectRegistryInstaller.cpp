/*
 * Fills the container with the world's object registries, two catalogues made from prefabs, and
 * the handler registry that the object registries are built on. Each registry binding holds a
 * factory that resolves its arguments only when it runs, so a binding may stand before the ones it
 * depends on. Everything is bound as a single instance, so the registries all receive the same
 * handler registry.
 */
#include "app/WorldObjectRegistryInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "foundation/TypeHandlerRegistry.h"
#include "world/MapCellRegistry.h"
#include "world/TimedEffectCatalogue.h"
#include "world/UnitPrefabCatalog.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectK.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectS.h"
#include "world/WorldObjectW.h"

namespace app {

namespace {

// Nothing asks for a registry: it registers itself with the handler registry when it is made.
template<typename T>
void BindPlacedObjectRegistry(engine::Container& container)
{
    container.Bind<world::PlacedObjectRegistry<T>>()
        .FromMethod([](engine::Container& c) {
            return std::make_unique<world::PlacedObjectRegistry<T>>(
                c.Resolve<foundation::TypeHandlerRegistry>(), c.Resolve<world::WorldObjectSpawner<T>>());
        })
        .AsSingle()
        .NonLazy();
}

} // namespace

void WorldObjectRegistryInstaller::InstallBindings(engine::Container& container)
{
    BindPlacedObjectRegistry<world::WorldObjectK>(container);
    BindPlacedObjectRegistry<world::WorldObjectS>(container);
    BindPlacedObjectRegistry<world::WorldObjectW>(container);
    BindPlacedObjectRegistry<world::WorldObjectH>(container);
    BindPlacedObjectRegistry<world::WorldObjectM>(container);
    // Written out instead of going through the template above, because this registry takes a
    // MapCellObjectFactory where the others take a WorldObjectSpawner of their own type.
    container.Bind<world::MapCellRegistry>()
        .FromMethod([](engine::Container& c) {
            return std::make_unique<world::MapCellRegistry>(
                c.Resolve<foundation::TypeHandlerRegistry>(), c.Resolve<world::MapCellObjectFactory>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<world::UnitPrefabCatalog>().FromComponentInNewPrefab(m_fields.unitCataloguePrefab).AsSingle();
    container.Bind<world::TimedEffectCatalogue>()
        .FromComponentInNewPrefab(m_fields.effectCataloguePrefab)
        .AsSingle();
    // Bound under its interfaces as well as its own type, with one instance behind them all.
    container.BindInterfacesAndSelfTo<foundation::TypeHandlerRegistry>().AsSingle();
}

} // namespace app
