#include "world/WorldPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "world/CameraRig.h"
#include "world/TextConstantsWorld.h"
#include "world/ViewRangeController.h"
#include "world/WeatherController.h"
#include "world/WorldInput.h"

#include <string>

namespace world {

namespace {

template<typename T>
T& CreateWith(std::string_view name)
{
    return engine::GameObject::Create(std::string(name)).AddComponent<T>();
}

} // namespace

engine::GameObject& WorldPrefabs::BuildCameraRig()
{
    engine::GameObject& rig = engine::GameObject::CreatePrefab(std::string(TextConstants::CameraRigName));
    // Behind and above the avatar, looking down at it: the rig keeps this offset from its pivot.
    rig.transform().SetPosition({0.0f, 7.0f, -10.0f});
    rig.transform().SetRotation(engine::Quaternion::Euler(32.0f, 0.0f, 0.0f));
    // The scene's main camera: the one the world is seen and clicked through.
    rig.SetTag(std::string(TextConstants::MainCameraTag));
    rig.AddComponent<engine::Camera>();
    rig.AddComponent<CameraRig>();
    // The world is seen farthest at noon and least far at midnight.
    rig.AddComponent<ViewRangeController>().timeCurve = {{0.0f, 0.6f}, {0.5f, 1.0f}, {1.0f, 0.6f}};
    return rig;
}

engine::GameObject& WorldPrefabs::BuildWorldPrefabA()
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::string(TextConstants::WorldInputName));
    prefab.AddComponent<WorldInput>();
    return prefab;
}

engine::GameObject& WorldPrefabs::BuildWorldPrefabB()
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::string(TextConstants::WeatherName));
    prefab.AddComponent<WeatherController>();
    return prefab;
}

WorldSceneObjects WorldPrefabs::CreateSceneObjects()
{
    WorldSceneObjects objects;
    objects.clockHost = &CreateWith<WorldClock>(TextConstants::ClockHostName);
    objects.dayNightHost = &CreateWith<DayNightCycle>(TextConstants::DayNightHostName);

    WorldSceneReferences& refs = objects.references;
    refs.routineHost = &CreateWith<WorldRoutineHost>(TextConstants::RoutineHostName);
    for (std::size_t i = 0; i < refs.anchors.size(); ++i)
        refs.anchors[i]
            = &CreateWith<AreaFollower>(std::string(TextConstants::FollowerNameFormat) + std::to_string(i + 1));
    refs.toggleManager = &CreateWith<ToggleObjectManager>(TextConstants::ToggleManagerName);
    refs.modeGauge = &CreateWith<ModeGauge>(TextConstants::ModeGaugeName);
    refs.modePanel = &CreateWith<ModePanel>(TextConstants::ModePanelName);
    refs.modePanel->SetVisible(false);
    refs.targetMarker = &CreateWith<TargetMarker>(TextConstants::TargetMarkerName);
    refs.targetMarker->Hide();

    engine::GameObject& minimap = engine::GameObject::Create(std::string(TextConstants::MinimapCameraName));
    minimap.AddComponent<engine::Camera>();
    refs.minimapCamera = &minimap.AddComponent<MinimapCamera>();
    refs.minimapCamera->marker
        = &engine::GameObject::Create(std::string(TextConstants::MinimapMarkerName), &minimap.transform()).transform();

    refs.skyDome = &CreateWith<SkyDomeFollower>(TextConstants::SkyDomeName);
    engine::GameObject& light = engine::GameObject::Create(std::string(TextConstants::ClockLightName));
    light.AddComponent<engine::Light>();
    refs.clockLight = &light.AddComponent<ClockLight>();
    return objects;
}

} // namespace world
