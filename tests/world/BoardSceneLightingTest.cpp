/*
 * Checks the lights, ambient colours, themes and camera preset used around the board, and a button
 * trigger that sends a request to a server. The lighting tests share one controller on a Board
 * object: Apply records what the scene had and puts the board's values in place, and Restore hands
 * the recorded values back. Ambient light is global state, so the fixture resets it on both sides
 * of a test. The trigger test runs on a loopback fixture instead.
 */
#include "world/AmbientThemeSwitch.h"
#include "world/BoardCameraPreset.h"
#include "world/DayNightCycle.h"
#include "world/IBoardCameraView.h"
#include "world/IBoardTile.h"
#include "world/LightingController.h"
#include "world/PanelRequestTrigger.h"
#include "world/TextConstantsBoardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "net/BattleRequestGate.h"
#include "net/TextConstantsNet.h"

#include "tests/net/LoopbackWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Color;

class LightingScene : public testing::Test {
protected:
    LightingScene() { engine::RenderSettings::Reset(); }
    ~LightingScene() override { engine::RenderSettings::Reset(); }

    // The cycle is not passed to the controller, which has to find it by itself. The sun's mask of
    // -1 covers every layer and the moon has a different one, so a restore that mixed up the two
    // would show. 0x0F0F contains bit 11, the bit of 2048 that Apply has to clear: it becomes
    // 0x070F.
    world::DayNightCycle& MakeCycle(bool withSun, bool withMoon)
    {
        engine::GameObject& object = engine::GameObject::Create("Cycle");
        auto& cycle = object.AddComponent<world::DayNightCycle>();
        if (withSun) {
            auto& sun = engine::GameObject::Create("Sun").AddComponent<engine::Light>();
            sun.SetCullingMask(-1);
            cycle.sunLight = sun;
        }
        if (withMoon) {
            auto& moon = engine::GameObject::Create("Moon").AddComponent<engine::Light>();
            moon.SetCullingMask(0x0F0F);
            cycle.moonLight = moon;
        }
        return cycle;
    }

    engine::Player player;
    world::LightingController& lighting
        = engine::GameObject::Create("Board").AddComponent<world::LightingController>();
};

TEST_F(LightingScene, WithoutACycleTheBoardGetsItsFixedLightAndNoOtherLightChanges)
{
    engine::RenderSettings::SetAmbientLight({ 0.1f, 0.2f, 0.3f, 1.0f });
    // This lamp belongs to no cycle, so its mask must stay -1 even though that includes the
    // board's layer.
    auto& stranger = engine::GameObject::Create("Lamp").AddComponent<engine::Light>();
    stranger.SetCullingMask(-1);
    lighting.Apply();
    ASSERT_TRUE(lighting.boardLight);
    engine::Light& light = *lighting.boardLight;
    EXPECT_EQ(light.color(), (Color { 1.0f, 0.96f, 0.88f, 1.0f }));
    EXPECT_FLOAT_EQ(light.intensity(), 1.1f);
    EXPECT_EQ(light.transform().forward(), engine::Vector3::down());
    // 2048 is 1 shifted left by 11: the board light reaches layer 11 only, the layer its own
    // object is on.
    EXPECT_EQ(light.cullingMask(), 2048);
    EXPECT_TRUE(light.enabled());
    EXPECT_EQ(light.gameObject().layer(), 11);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 0.55f, 0.55f, 0.6f, 1.0f }));
    EXPECT_EQ(stranger.cullingMask(), -1);
    lighting.Restore();
    // Restore switches the light off but does not destroy it, so the reference taken above can
    // still be read.
    EXPECT_FALSE(light.enabled());
    EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 0.1f, 0.2f, 0.3f, 1.0f }));
}

TEST_F(LightingScene, ApplyTwiceThenRestoreOnceGivesTheSceneBackAndRestoreAloneDoesNothing)
{
    world::DayNightCycle& cycle = MakeCycle(true, true);
    engine::RenderSettings::SetAmbientLight({ 0.1f, 0.2f, 0.3f, 1.0f });
    lighting.Restore();
    EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 0.1f, 0.2f, 0.3f, 1.0f }));
    EXPECT_FALSE(lighting.boardLight) << "restoring without applying makes nothing";

    lighting.Apply();
    // The second Apply must not record again. By now the sun's mask has lost bit 11 and the
    // ambient colour is the board's, and Restore would hand those back as if they were the
    // scene's.
    lighting.Apply();
    EXPECT_EQ(cycle.sunLight->cullingMask(), ~2048);
    EXPECT_EQ(cycle.moonLight->cullingMask(), 0x0F0F & ~2048);
    lighting.Restore();
    EXPECT_EQ(cycle.sunLight->cullingMask(), -1);
    EXPECT_EQ(cycle.moonLight->cullingMask(), 0x0F0F);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 0.1f, 0.2f, 0.3f, 1.0f }));
    EXPECT_FALSE(lighting.boardLight->enabled());
    EXPECT_EQ(lighting.transform().childCount(), 1u) << "one board light, made once";
}

TEST_F(LightingScene, ALightThatAppearsLaterKeepsItsOwnMask)
{
    world::DayNightCycle& cycle = MakeCycle(true, false);
    lighting.Apply();
    lighting.Restore();
    auto& moon = engine::GameObject::Create("Moon").AddComponent<engine::Light>();
    // Only bits 12 and 13 are set, so clearing bit 11 changes nothing here. The moon was missing
    // at the first Apply, and its mask has to be recorded at the first one that finds it.
    moon.SetCullingMask(0x3000);
    cycle.moonLight = moon;
    lighting.Apply();
    EXPECT_EQ(moon.cullingMask(), 0x3000 & ~2048);
    lighting.Restore();
    EXPECT_EQ(moon.cullingMask(), 0x3000) << "not the 0 of a light that was missing at the first showing";
    // The sun's mask as it was at the first showing comes back, whatever it was changed to since.
    cycle.sunLight->SetCullingMask(5);
    lighting.Apply();
    lighting.Restore();
    EXPECT_EQ(cycle.sunLight->cullingMask(), -1);
}

// Writes the ambient colour every frame, as the day and night cycle does.
class AmbientWriter : public engine::Behaviour {
public:
    void Update() override { engine::RenderSettings::SetAmbientLight({ 1.0f, 0.0f, 0.0f, 1.0f }); }
};

TEST_F(LightingScene, TheBoardAmbientHoldsAtTheEndOfEveryFrame)
{
    engine::GameObject::Create("Writer").AddComponent<AmbientWriter>();
    lighting.Apply();
    for (int i = 0; i < 3; ++i) {
        // The writer sets red in the Update of the same step, so the controller must write its own
        // colour later in the frame, and do so again in each frame.
        player.Step(0.1f);
        EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 0.55f, 0.55f, 0.6f, 1.0f }));
    }
    lighting.Restore();
    player.Step(0.1f);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 1.0f, 0.0f, 0.0f, 1.0f }));
}

TEST_F(LightingScene, AnExistingBoardLightIsUsed)
{
    // A child with this name that already has a light is taken over, and the child count stays at
    // 1 because no second one is made.
    engine::GameObject& child = engine::GameObject::Create(std::string(TextConstants::BoardLightName), &lighting.transform());
    auto& light = child.AddComponent<engine::Light>();
    lighting.Apply();
    EXPECT_EQ(lighting.boardLight.get(), &light);
    EXPECT_EQ(lighting.transform().childCount(), 1u);
}

// The renderer is empty until a test sets it, and TileRenderer then returns null. The Bare tile
// below uses this to give the theme switch a tile with nothing to paint.
class Tile final : public engine::Behaviour, public world::IBoardTile {
public:
    engine::Renderer* TileRenderer() const override { return renderer.get(); }
    engine::Ref<engine::Renderer> renderer;
};

TEST_F(LightingScene, ThemesByKey)
{
    auto& theme = engine::GameObject::Create("Theme").AddComponent<world::AmbientThemeSwitch>();
    // Makes a new object at each call, so comparing the shared pointers tells the four theme
    // materials and the starting ones apart.
    auto material = [] { return std::make_shared<engine::Material>(engine::Shader::Find("Standard")); };
    theme.firstTileMaterial = material();
    theme.secondTileMaterial = material();
    theme.firstRendererMaterial = material();
    theme.secondRendererMaterial = material();
    theme.firstThemeObject = engine::GameObject::Create("Meadow");
    theme.secondThemeObject = engine::GameObject::Create("Dusk");
    theme.hiddenObject = engine::GameObject::Create("Hidden");
    engine::GameObject& tiles = engine::GameObject::Create("Tiles");
    engine::GameObject& tileObject = engine::GameObject::Create("Tile", &tiles.transform());
    tileObject.SetActive(false);
    auto& tileRenderer = tileObject.AddComponent<engine::MeshRenderer>();
    tileRenderer.SetSharedMaterials({ material(), material(), material() });
    tileObject.AddComponent<Tile>().renderer = tileRenderer;
    engine::GameObject::Create("Bare", &tiles.transform()).AddComponent<Tile>();
    theme.tileRoot = tiles.transform();
    engine::GameObject& props = engine::GameObject::Create("Props");
    auto& prop = engine::GameObject::Create("Prop", &props.transform()).AddComponent<engine::MeshRenderer>();
    prop.SetSharedMaterial(material());
    theme.rendererRoot = props.transform();

    theme.SetTheme(std::string(TextConstants::SecondThemeKey));
    EXPECT_FALSE(theme.firstThemeObject->activeSelf());
    EXPECT_TRUE(theme.secondThemeObject->activeSelf());
    EXPECT_FALSE(theme.hiddenObject->activeSelf());
    for (const auto& slot : tileRenderer.sharedMaterials())
        EXPECT_EQ(slot, theme.secondTileMaterial) << "every slot, on an inactive tile too";
    EXPECT_EQ(prop.sharedMaterial(), theme.secondRendererMaterial);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 0.38f, 0.40f, 0.45f, 1.0f }));

    // A key that is not the second theme's gives the first theme, and DUSK in capitals is no
    // exception. Only the first pass really switches back; the later ones confirm that the first
    // theme stays.
    for (const char* key : { "", "meadow", "DUSK" }) {
        SCOPED_TRACE(key);
        theme.SetTheme(key);
        EXPECT_TRUE(theme.firstThemeObject->activeSelf());
        EXPECT_EQ(tileRenderer.sharedMaterials()[2], theme.firstTileMaterial);
        EXPECT_EQ(engine::RenderSettings::ambientLight(), (Color { 0.55f, 0.65f, 0.55f, 1.0f }));
    }

    theme.SetEnabled(false);
    theme.SetTheme(std::string(TextConstants::SecondThemeKey));
    EXPECT_TRUE(theme.firstThemeObject->activeSelf()) << "a disabled switch waits for the next application";
}

// Keeps the last arguments and counts the calls. The distance stays optional, so a preset that
// passes none can be told from one that passes 0.
class ProbeCamera final : public engine::Behaviour, public world::IBoardCameraView {
public:
    void SetView(engine::Vector3 position, engine::Vector3 angles, std::optional<float> distance) override
    {
        lastPosition = position;
        lastAngles = angles;
        lastDistance = distance;
        ++calls;
    }
    engine::Vector3 lastPosition;
    engine::Vector3 lastAngles;
    std::optional<float> lastDistance;
    int calls = 0;
};

TEST_F(LightingScene, ThePresetPassesADistanceOnlyWhenPositiveAndFindsAControllerAbove)
{
    engine::GameObject& parent = engine::GameObject::Create("Rig");
    auto& camera = parent.AddComponent<ProbeCamera>();
    auto& preset = engine::GameObject::Create("Preset", &parent.transform()).AddComponent<world::BoardCameraPreset>();
    preset.Apply();
    ASSERT_EQ(camera.calls, 1) << "found on the parent";
    EXPECT_FALSE(camera.lastDistance);
    EXPECT_EQ(camera.lastAngles, (engine::Vector3 { 64, 0, 0 }));
    preset.distance = 12.0f;
    preset.Apply();
    EXPECT_EQ(camera.lastDistance, 12.0f);

    engine::LogCapture log;
    // The camera on Rig still exists, so the warning shows that the search goes up from the
    // preset's own object and not through the whole scene.
    engine::GameObject::Create("Lonely").AddComponent<world::BoardCameraPreset>().Apply();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TextConstants::CameraPresetMissingWarning));
}

using PanelRequestTriggerTest = nettest::LoopbackWorld;

TEST_F(PanelRequestTriggerTest, EveryPressSendsOneLightingStateRequest)
{
    ConnectAndWait();
    engine::GameObject& object = engine::GameObject::Create("Trigger");
    auto& button = engine::GameObject::Create("Button").AddComponent<engine::Button>();
    auto& trigger = object.AddComponent<world::PanelRequestTrigger>();
    trigger.source = button;
    trigger.Construct(*connection);
    for (int i = 0; i < 3; ++i)
        button.onClick.Invoke();
    const auto texts = ServerTexts(3);
    ASSERT_EQ(texts.size(), 3u);
    for (const auto& text : texts)
        EXPECT_EQ(nlohmann::json::parse(text).at(std::string(TextConstants::MemberType)), TextConstants::MessageTypeMenu1);
    // The button sits on an object of its own and outlives the trigger, which is why the trigger
    // has to remove its listener when it is destroyed.
    engine::Object::DestroyImmediate(&object);
    button.onClick.Invoke();
    EXPECT_EQ(button.onClick.listenerCount(), 0u) << "a destroyed trigger listens no more";
}

} // namespace
