#include "app/ClientScene.h"

#include "app/SceneAssets.h"
#include "app/SceneInstallers.h"
#include "app/SceneReferenceInstaller.h"
#include "app/SettingsAssetInstaller.h"
#include "app/TextConstantsApp.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"

#include <memory>
#include <string>

namespace app {

int AddClientScene(engine::SceneManager& scenes, SceneAssets& assets, GameInstaller::Fields fields)
{
    return scenes.AddBuildScene(std::string(TextConstants::ClientSceneName), [&assets, fields](engine::Scene& scene) {
        scene.SetContext(std::make_unique<engine::SceneContext>(std::make_unique<GameInstaller>(fields),
            std::make_unique<SettingsAssetInstaller>(assets.dialogSettings),
            std::make_unique<SceneReferenceInstaller>(assets.noticePopupPrefab),
            std::make_unique<ContentDownloaderInstaller>(assets.contentDownloaderPrefab, assets.contentAddresses),
            std::make_unique<PrefabSpawnerInstaller>()));
    });
}

engine::Container* ClientContainer(engine::SceneManager& scenes)
{
    engine::Scene& scene = scenes.GetActiveScene();
    if (scene.name() != TextConstants::ClientSceneName)
        return nullptr;
    auto* context = dynamic_cast<engine::SceneContext*>(scene.context());
    return context ? &context->container() : nullptr;
}

} // namespace app
