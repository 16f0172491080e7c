/*
 * Sets up content loading in the container in two stages. The first installer creates the
 * downloader at once and binds the finished object; the second binds a source over that downloader
 * and a spawner that uses the source. The factory methods resolve their arguments when they run,
 * so the downloader must be bound by the time the spawner is created.
 */
#include "app/SceneInstallers.h"

#include "app/TextConstantsApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/content/ContentAddresses.h"
#include "foundation/content/ContentDownloader.h"
#include "foundation/content/ContentPrefabSource.h"
#include "foundation/content/DeferredPrefabSpawner.h"
#include "foundation/content/DiskSpaceInfo.h"
#include "foundation/content/IPrefabInstantiator.h"
#include "foundation/content/IContentTexts.h"
#include "foundation/content/IPrefabSource.h"

namespace app {

void ContentDownloaderInstaller::InstallBindings(engine::Container& container)
{
    // The downloader's own dependencies are bound first: it is injected right here.
    container.BindInstance(m_addresses).AsSingle();
    container.Bind<foundation::DiskSpaceInfo>().AsSingle();
    // Without a prefab the addresses and the disk space service stay bound, but no downloader is,
    // so a later Resolve of ContentDownloader has nothing to return.
    if (!m_prefab) {
        engine::Debug::LogError(TextConstants::ContentDownloaderPrefabMissing);
        return;
    }
    container.RegisterInjectable<foundation::ContentDownloader>();
    auto& downloader = container.InstantiatePrefabForComponent<foundation::ContentDownloader>(*m_prefab);
    // Binds the object just created, so that those who resolve the downloader share it and no
    // second one is made.
    container.BindInstance(downloader).AsSingle();
}

void PrefabSpawnerInstaller::InstallBindings(engine::Container& container)
{
    // One source object stands behind both interfaces: prefabs and texts come from the same
    // downloader.
    container.BindInterfacesTo<foundation::ContentPrefabSource, foundation::IPrefabSource, foundation::IContentTexts>()
        .FromMethod([](engine::Container& c) {
            return std::make_unique<foundation::ContentPrefabSource>(c.Resolve<foundation::ContentDownloader>());
        })
        .AsSingle();
    container.Bind<foundation::IPrefabInstantiator>()
        .To<foundation::ContainerPrefabInstantiator>()
        .FromMethod([](engine::Container& c) { return std::make_unique<foundation::ContainerPrefabInstantiator>(c); })
        .AsSingle();
    // Nothing asks for it: it listens for the end of the content download from the start.
    container.Bind<foundation::DeferredPrefabSpawner>()
        .FromMethod([](engine::Container& c) {
            return std::make_unique<foundation::DeferredPrefabSpawner>(
                c.Resolve<foundation::IPrefabSource>(), c.Resolve<foundation::IPrefabInstantiator>());
        })
        .AsSingle()
        .NonLazy();
}

} // namespace app
