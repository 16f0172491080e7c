/*
 * Binds the settings members of SceneAssets as ready-made instances, so the container constructs
 * none of them.
 */
#include "app/SettingsAssetInstaller.h"

#include "app/SceneAssets.h"
#include "engine/di/Container.h"

namespace app {

void SettingsAssetInstaller::InstallBindings(engine::Container& container)
{
    container.BindInstance(m_assets.worldSettings).AsSingle();
    container.BindInstance(m_assets.labelTextures).AsSingle();
    container.BindInstance(m_assets.dialogSettings).AsSingle();
    container.BindInstance(m_assets.panelRequests).AsSingle();
    container.BindInstance(m_assets.menuCommands).AsSingle();
    // The content addresses are left out here because ContentDownloaderInstaller binds them
    // itself, just before it creates the downloader.
    container.BindInstance(m_assets.connectionSettings).AsSingle();
}

} // namespace app
