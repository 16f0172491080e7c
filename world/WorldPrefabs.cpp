#include "world/WorldPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "world/CameraRig.h"
#include "world/FlickerLight.h"
#include "world/TextConstantsWorld.h"
#include "world/ViewRangeController.h"
#include "world/WeatherController.h"
#include "world/WorldInput.h"
#include "world/WorldLayerUtility.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace world {

namespace {

template<typename T>
T& CreateWith(std::string_view name)
{
    return engine::GameObject::Create(std::string(name)).AddComponent<T>();
}

using engine::Color;

// A curve through the points, straight between them.
engine::AnimationCurve Polyline(std::initializer_list<std::pair<float, float>> points)
{
    const std::vector<std::pair<float, float>> p(points);
    std::vector<engine::Keyframe> keys;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto slope = [&p](std::size_t a, std::size_t b) { return (p[b].second - p[a].second) / (p[b].first - p[a].first); };
        const float in = i > 0 ? slope(i - 1, i) : 0.0f;
        const float out = i + 1 < p.size() ? slope(i, i + 1) : 0.0f;
        keys.emplace_back(p[i].first, p[i].second, in, out);
    }
    return engine::AnimationCurve(std::move(keys));
}

engine::Gradient Colours(std::vector<engine::GradientColorKey> keys)
{
    engine::Gradient gradient;
    gradient.SetKeys(std::move(keys), {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return gradient;
}

std::shared_ptr<engine::Material> SkyMaterial(Color tint)
{
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Skybox"));
    material->SetColor("_Tint", tint);
    material->SetFloat("_Exposure", 1.0f);
    return material;
}

engine::Light& SkyLight(std::string_view name, Color color)
{
    engine::GameObject& object = engine::GameObject::Create(std::string(name));
    auto& light = object.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Directional);
    light.SetColor(color);
    object.AddComponent<FlickerLight>();
    return light;
}

// The lights, skies and curves of the world's day: long summer days and short winter ones, the
// sun up between solar times 0.2 and 0.8, a clear blue day sky and a dark blue night one.
void SetUpSky(DayNightCycle& cycle)
{
    cycle.summerCurve = Polyline({{0.0f, 0.0f}, {0.18f, 0.2f}, {0.5f, 0.5f}, {0.86f, 0.8f}, {1.0f, 1.0f}});
    cycle.winterCurve = Polyline({{0.0f, 0.0f}, {0.32f, 0.2f}, {0.5f, 0.5f}, {0.7f, 0.8f}, {1.0f, 1.0f}});
    cycle.seasonCurve = Polyline({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    cycle.sunIntensityCurve
        = Polyline({{0.0f, 0.0f}, {0.2f, 0.0f}, {0.3f, 0.8f}, {0.5f, 1.1f}, {0.7f, 0.8f}, {0.8f, 0.0f}, {1.0f, 0.0f}});
    cycle.moonCurve = Polyline({{0.0f, 0.1f}, {0.5f, 0.4f}, {1.0f, 0.1f}});
    cycle.sunColours = Colours({{Color(1.0f, 0.55f, 0.3f), 0.2f}, {Color(1.0f, 0.92f, 0.82f), 0.3f},
        {Color(1.0f, 0.98f, 0.95f), 0.5f}, {Color(1.0f, 0.92f, 0.82f), 0.7f}, {Color(1.0f, 0.5f, 0.3f), 0.8f}});
    cycle.ambientColours = Colours({{Color(0.25f, 0.28f, 0.4f), 0.0f}, {Color(0.38f, 0.32f, 0.34f), 0.2f},
        {Color(0.5f, 0.52f, 0.56f), 0.5f}, {Color(0.38f, 0.32f, 0.34f), 0.8f}, {Color(0.25f, 0.28f, 0.4f), 1.0f}});
    cycle.daySky = SkyMaterial(Color(0.32f, 0.52f, 0.9f));
    cycle.nightSky = SkyMaterial(Color(0.02f, 0.04f, 0.4f));
    cycle.overcastSky = SkyMaterial(Color(0.36f, 0.4f, 0.5f));
    cycle.sunLight = &SkyLight(TextConstants::SunName, Color::white());
    cycle.moonLight = &SkyLight(TextConstants::MoonName, Color(0.6f, 0.7f, 1.0f));
}

// A second of soft noise (16-bit mono WAV), looped as the hiss of rain or wind; `smoothing`
// (0 to 1) darkens it.
std::shared_ptr<engine::AudioClip> NoiseClip(std::string name, float level, float smoothing)
{
    constexpr std::uint32_t rate = 22050;
    std::vector<std::uint8_t> bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto text = [&bytes](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    text("RIFF");
    put(36 + rate * 2, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    text("data");
    put(rate * 2, 4);
    std::uint32_t seed = 0x2545F491u;
    float value = 0.0f;
    for (std::uint32_t i = 0; i < rate; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        value = value * smoothing + white * (1.0f - smoothing);
        const auto sample = static_cast<std::int16_t>(value * level * 32767.0f);
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return engine::AudioClip::LoadFromMemory(std::move(name), bytes);
}

// A weather kind under the controller: particles falling from above the view, and its sound.
engine::ParticleSystem& WeatherSystem(engine::Transform& parent, std::string_view name, Color color, float speed,
    float size, std::shared_ptr<engine::AudioClip> clip, const std::shared_ptr<engine::AudioMixerGroup>& output)
{
    engine::GameObject& object = engine::GameObject::Create(std::string(name), &parent);
    object.transform().SetLocalPosition({0.0f, 14.0f, 0.0f});
    // The systems emit along their z axis: straight down.
    object.transform().SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main().startLifetime = 16.0f / speed;
    system.main().startSpeed = speed;
    system.main().startSize = size;
    system.main().startColor = color;
    system.main().maxParticles = 2000;
    system.emission().rateOverTime = 0.0f;
    system.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    system.shape().radius = 14.0f;
    system.shape().angle = 3.0f;
    auto& renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Particle"));
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));

    auto& sound = engine::GameObject::Create(std::string(TextConstants::WeatherSoundName), &object.transform())
                      .AddComponent<engine::AudioSource>();
    sound.SetClip(std::move(clip));
    sound.SetLoop(true);
    sound.SetPlayOnAwake(false);
    sound.SetVolume(0.0f);
    sound.SetOutputAudioMixerGroup(output);
    object.SetActive(false);
    return system;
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
    // The overlay camera, under the world camera: it draws the overlay layer on the sky. The
    // board's camera switcher turns it on with the board, so the sky stays behind the board
    // while the world camera is off; the world camera, drawn after it, covers it in the world.
    auto& overlay = engine::GameObject::Create(std::string(TextConstants::OverlayCameraName), &rig.transform())
                        .AddComponent<engine::Camera>();
    overlay.SetCullingMask(WorldLayerUtility::OverlayMask);
    overlay.SetClearFlags(engine::CameraClearFlags::Skybox);
    overlay.SetDepth(-1.0f);
    overlay.SetEnabled(false);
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

engine::GameObject& WorldPrefabs::BuildWorldPrefabB(std::shared_ptr<engine::AudioMixerGroup> soundOutput)
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::string(TextConstants::WeatherName));
    auto& weather = prefab.AddComponent<WeatherController>();
    engine::Transform& root = prefab.transform();
    weather.weatherA = &WeatherSystem(root, TextConstants::RainName, Color(0.7f, 0.75f, 0.85f, 0.6f), 14.0f, 0.06f,
        NoiseClip(std::string(TextConstants::RainName), 0.25f, 0.2f), soundOutput);
    weather.weatherB = &WeatherSystem(root, TextConstants::SnowName, Color(1.0f, 1.0f, 1.0f, 0.9f), 2.0f, 0.15f,
        NoiseClip(std::string(TextConstants::SnowName), 0.15f, 0.9f), soundOutput);
    weather.weatherC = &WeatherSystem(root, TextConstants::StormName, Color(0.6f, 0.65f, 0.75f, 0.7f), 20.0f, 0.08f,
        NoiseClip(std::string(TextConstants::StormName), 0.4f, 0.5f), soundOutput);
    return prefab;
}

WorldSceneObjects WorldPrefabs::CreateSceneObjects()
{
    WorldSceneObjects objects;
    objects.clockHost = &CreateWith<WorldClock>(TextConstants::ClockHostName);
    objects.dayNightHost = &CreateWith<DayNightCycle>(TextConstants::DayNightHostName);
    SetUpSky(*objects.dayNightHost);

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
    // A lamp: lit through the night, out from morning to evening.
    refs.clockLight->curve = Polyline({{0.0f, 1.0f}, {0.25f, 1.0f}, {0.3f, 0.0f}, {0.75f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}});
    return objects;
}

} // namespace world
