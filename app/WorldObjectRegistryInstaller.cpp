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

void WorldObjectRegistryInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<world::WorldObjectKRegistry>().AsSingle().NonLazy();
    container.Bind<world::WorldObjectSRegistry>().AsSingle().NonLazy();
    container.Bind<world::WorldObjectWRegistry>().AsSingle().NonLazy();
    container.Bind<world::WorldObjectHRegistry>().AsSingle().NonLazy();
    container.Bind<world::WorldObjectMRegistry>().AsSingle().NonLazy();
    container.Bind<world::MapCellRegistry>().AsSingle().NonLazy();
    container.Bind<world::UnitPrefabCatalog>().FromComponentInNewPrefab(m_fields.unitCataloguePrefab).AsSingle();
    container.Bind<world::TimedEffectCatalogue>()
        .FromComponentInNewPrefab(m_fields.effectCataloguePrefab)
        .AsSingle();
    container.BindInterfacesAndSelfTo<foundation::TypeHandlerRegistry>().AsSingle();
}

} // namespace app
