#include "world/WorldPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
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

// The minimap: a small square view in the lower right corner, drawn over the world camera's,
// looking straight down with north up.
void SetUpMinimapView(engine::Camera& camera)
{
    camera.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(25.0f);
    camera.SetFarClipPlane(200.0f);
    camera.SetRect({0.83f, 0.03f, 0.16f, 0.16f * 16.0f / 9.0f});
    camera.SetDepth(1.0f);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.1f, 0.12f, 0.1f, 1.0f});
}

// The heading marker: a flat arrow in the minimap camera's view plane, its tip along the
// camera's up, facing the camera. The minimap camera turns it with the avatar.
engine::Transform& CreateMinimapMarker(engine::Transform& minimap)
{
    engine::GameObject& marker = engine::GameObject::Create(std::string(TextConstants::MinimapMarkerName), &minimap);
    marker.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    auto mesh = std::make_shared<engine::Mesh>(std::string(TextConstants::MinimapMarkerName));
    mesh->SetVertices({{0.0f, 1.0f, 0.0f}, {-0.6f, -0.8f, 0.0f}, {0.0f, -0.4f, 0.0f}, {0.6f, -0.8f, 0.0f}});
    // Clockwise as the camera sees them: tip, right wing, notch; tip, notch, left wing.
    mesh->SetTriangles({0, 3, 2, 0, 2, 1});
    mesh->RecalculateNormals();
    marker.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    material->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    marker.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return marker.transform();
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
    SetUpMinimapView(minimap.AddComponent<engine::Camera>());
    refs.minimapCamera = &minimap.AddComponent<MinimapCamera>();
    refs.minimapCamera->marker = &CreateMinimapMarker(minimap.transform());

    refs.skyDome = &CreateWith<SkyDomeFollower>(TextConstants::SkyDomeName);
    engine::GameObject& light = engine::GameObject::Create(std::string(TextConstants::ClockLightName));
    light.AddComponent<engine::Light>();
    refs.clockLight = &light.AddComponent<ClockLight>();
    return objects;
}

} // namespace world
