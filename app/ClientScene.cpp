/*
 * Registers a builder that makes the client scene's objects, fills the game installer's fields
 * with them and with the loaded assets, and gives the scene a context holding the installers.
 * ClientContainer is the way back in: it finds that context's container through the active scene.
 */
#include "app/ClientScene.h"

#include "app/SceneAssets.h"
#include "app/SceneInstallers.h"
#include "app/SceneReferenceInstaller.h"
#include "app/SettingsAssetInstaller.h"
#include "app/TextConstantsApp.h"
#include "app/WorldObjectRegistryInstaller.h"
#include "app/WorldSceneReferencesInstaller.h"
#include "board/CameraLayerSwitcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "foundation/settings/GraphicsQualitySetting.h"
#include "foundation/settings/SoundVolumeSetting.h"
#include "world/WorldObjectPrefabs.h"
#include "world/WorldPrefabs.h"

#include <memory>
#include <string>

namespace app {

namespace {

// A scene object of its own, injected with the scene's objects.
template<typename T>
T& CreateHost(std::string name)
{
    return engine::GameObject::Create(std::move(name)).AddComponent<T>();
}

} // namespace

int AddClientScene(engine::SceneManager& scenes, SceneAssets& assets, GameInstaller::Fields fields)
{
    // The builder can run after this function has returned, so the fields are captured by copy,
    // while the assets are captured by reference and have to stay alive.
    return scenes.AddBuildScene(std::string(TextConstants::ClientSceneName), [&assets, fields](engine::Scene& scene) {
        // Before the content loads: its prefabs name the world's components.
        world::WorldObjectPrefabs::RegisterPrefabComponents();
        // The scene's own objects, as a saved scene would hold them.
        engine::GameObject& canvas = engine::CreateCanvasObject(std::string(TextConstants::InterfaceCanvasName));
        engine::GameObject::Create(std::string(TextConstants::EventSystemName)).AddComponent<engine::EventSystem>();
        const world::WorldSceneObjects world = world::WorldPrefabs::CreateSceneObjects();

        // Each run points the fields at the objects of its own scene, so it works on a copy and
        // leaves the captured fields as the caller gave them. What is not assigned below, such as
        // useBoardScene, passes through unchanged.
        GameInstaller::Fields main = fields;
        main.cameraRigPrefab = assets.cameraRigPrefab;
        main.worldPrefabA = assets.worldPrefabA;
        main.worldPrefabB = assets.worldPrefabB;
        main.clockHost = world.clockHost.get();
        main.dayNightHost = world.dayNightHost.get();
        main.graphicsQualityHost = &CreateHost<foundation::GraphicsQualitySetting>("GraphicsQuality");
        auto& volume = CreateHost<foundation::SoundVolumeSetting>("SoundVolume");
        volume.Mixer = assets.audioMixer;
        main.soundVolumeHost = &volume;
        main.messageHandlerPrefab = assets.messageHandlerPrefab;
        main.boardViewPrefab = assets.boardViewPrefab;
        // A switcher is made only if the board scene is wanted, a controller prefab is given and
        // the caller brought no camera host. A host from the caller is kept as it is.
        if (main.useBoardScene && main.boardControllerPrefab && !main.boardCameraHost) {
            // Off until the board runs (BoardCameraHandover switches it).
            auto& switcher = engine::GameObject::Create("BoardCamera").AddComponent<board::CameraLayerSwitcher>();
            switcher.SetEnabled(false);
            main.boardCameraHost = &switcher;
        }
        // The reference installer below is given this same canvas transform, so both installers
        // share one canvas.
        main.interfaceRoot = &canvas.transform();

        // Ownership passes downwards: the scene takes the context, and the context takes the
        // installers. The hosts must exist by this point because the fields already point at them.
        scene.SetContext(std::make_unique<engine::SceneContext>(std::make_unique<GameInstaller>(main),
            std::make_unique<SettingsAssetInstaller>(assets),
            std::make_unique<SceneReferenceInstaller>(assets, &canvas.transform()),
            std::make_unique<ContentDownloaderInstaller>(assets.contentDownloaderPrefab, assets.contentAddresses),
            std::make_unique<PrefabSpawnerInstaller>(),
            std::make_unique<WorldSceneReferencesInstaller>(world.references),
            std::make_unique<WorldObjectRegistryInstaller>(WorldObjectRegistryInstaller::Fields {
                assets.unitCataloguePrefab, assets.effectCataloguePrefab})));
    });
}

engine::Container* ClientContainer(engine::SceneManager& scenes)
{
    engine::Scene& scene = scenes.GetActiveScene();
    // The name is checked first, so another active scene gives null even if it has a container of
    // its own.
    if (scene.name() != TextConstants::ClientSceneName)
        return nullptr;
    // The cast gives null both for a scene without a context and for a context of another type, so
    // one check below covers the two cases.
    auto* context = dynamic_cast<engine::SceneContext*>(scene.context());
    return context ? &context->container() : nullptr;
}

} // namespace app
