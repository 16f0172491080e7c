/*
 * Tests the parts of the sky against a clock that the tests set by hand. Setting the date and time
 * reaches the lights, the ambient, the sky, the moon disc and the tinted objects at once, without
 * a player step. The fixture's curves make the expected values simple functions of solar time,
 * here the hour as a fraction of the day. Render settings are shared by the whole process, so the
 * fixture resets them before and after each test. The dome and the clouds follow frame time
 * instead and need steps.
 */
#include "world/ClockLight.h"
#include "world/CloudLayer.h"
#include "world/DayNightCycle.h"
#include "world/FlickerLight.h"
#include "world/MoonPhase.h"
#include "world/SkyDomeFollower.h"
#include "world/TextConstantsWorld.h"
#include "world/WorldClock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/DynamicGI.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/content/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using engine::Material;
using engine::Vector3;

// Makes a new material per call; its tint is how the tests tell which sky is showing.
std::shared_ptr<Material> Sky(Color tint)
{
    auto material = std::make_shared<Material>(engine::Shader::Find("Skybox"));
    material->SetColor("_Tint", tint);
    return material;
}

// Compares all four channels within 1e-4, since values from curves and blends are rarely exact;
// `what` names the check in a failure.
void ExpectColor(Color actual, Color expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

void ExpectDirection(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

const Color DayTint {0.3f, 0.5f, 0.9f, 1.0f};
const Color NightTint {0.02f, 0.03f, 0.1f, 1.0f};
const Color OvercastTint {0.5f, 0.5f, 0.5f, 1.0f};

// A world scene's sky: a clock, the day and night cycle with its sun and moon (each with its
// lightning), the three skies, a moon disc of four phases and a tinted object of each kind.
// Solar time is the time of day (the same line for summer and winter); the sun's intensity is
// the solar time, its colour and the ambient run from black to white over the day, and the moon's
// intensity is the fraction of the month.
class SkyTest : public ::testing::Test {
protected:
    SkyTest()
    {
        engine::RenderSettings::Reset();
        // Keys at the two turns, so that 4:48 and 19:12 give solar times of exactly 0.2 and 0.8.
        const engine::AnimationCurve solar {{0.0f, 0.0f, 1.0f, 1.0f}, {0.2f, 0.2f, 1.0f, 1.0f}, {0.8f, 0.8f, 1.0f, 1.0f},
            {1.0f, 1.0f, 1.0f, 1.0f}};
        cycle.summerCurve = solar;
        cycle.winterCurve = solar;
        cycle.seasonCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        cycle.sunIntensityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        cycle.moonCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        cycle.sunColours.SetKeys({{Color::black(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        // The ambient runs the other way from the sun's colour, white at 0 and black at 1: at
        // solar time 0.3 the sun is 0.3 and the ambient 0.7.
        cycle.ambientColours.SetKeys({{Color::white(), 0.0f}, {Color::black(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        cycle.sunLight = &LightObject("Sun");
        cycle.moonLight = &LightObject("Moon");
        cycle.daySky = Sky(DayTint);
        cycle.nightSky = Sky(NightTint);
        cycle.overcastSky = Sky(OvercastTint);
        // The tests compare these textures by pointer, so one pixel is enough.
        for (int i = 0; i < 4; ++i)
            moon.textures.push_back(std::make_shared<engine::Texture2D>(1, 1));
        moon.gameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(engine::Shader::Find("Unlit")));
        cycle.moonPhase = &moon;
        cycle.tintedByDay.push_back(&Tinted("Stars", "Unlit/Stars"));
        cycle.tintedByNight.push_back(&Tinted("Clouds", "Unlit/Clouds"));
        cycle.Construct(clock);
        // A frame of no time lets the components start before a test sets the clock.
        player.Step(0.0f);
    }
    // The settings still refer to this scene's sky and lights, which must not reach the next test.
    ~SkyTest() override { engine::RenderSettings::Reset(); }

    static engine::Light& LightObject(const char* name)
    {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& light = object.AddComponent<engine::Light>();
        light.SetType(engine::LightType::Directional);
        object.AddComponent<world::FlickerLight>();
        return light;
    }

    static engine::MeshRenderer& Tinted(const char* name, const char* shader)
    {
        // The shader has to be registered before Find looks its name up below.
        engine::Shader::Register(shader, {{"_Color", engine::ShaderPropertyType::Color}});
        auto& renderer = engine::GameObject::Create(name).AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>(engine::Shader::Find(shader)));
        return renderer;
    }

    Color SkyTint() const { return engine::RenderSettings::skybox()->GetColor("_Tint"); }

    engine::Player player;
    world::WorldClock& clock = engine::GameObject::Create("Clock").AddComponent<world::WorldClock>();
    world::DayNightCycle& cycle = engine::GameObject::Create("DayNight").AddComponent<world::DayNightCycle>();
    world::MoonPhase& moon = engine::GameObject::Create("MoonDisc").AddComponent<world::MoonPhase>();
};

TEST_F(SkyTest, EachTickSetsTheLightsTheAmbientAndTheSky)
{
    ASSERT_NE(engine::RenderSettings::skybox(), nullptr) << "the scene's sky is the cycle's own copy";
    EXPECT_NE(engine::RenderSettings::skybox(), cycle.daySky);
    // `solar` is the hour over 24: 7:12 is 7.2 / 24 = 0.3. The sun's forward is (0, cos, sin) of
    // solar time taken as a full turn, so 0.3 gives cos 108 = -0.309 and sin 108 = 0.951. Day lies
    // strictly between 0.2 and 0.8: both turns count as night.
    struct Case {
        int hour, minute;
        float solar;
        Vector3 sunForward;
        bool day;
    };
    for (const Case& c : std::initializer_list<Case> {
             {12, 0, 0.5f, {0.0f, -1.0f, 0.0f}, true},
             {7, 12, 0.3f, {0.0f, -0.309017f, 0.951057f}, true},
             {19, 12, 0.8f, {0.0f, 0.309017f, -0.951057f}, false},
             {4, 48, 0.2f, {0.0f, 0.309017f, 0.951057f}, false},
             {0, 0, 0.0f, {0.0f, 1.0f, 0.0f}, false},
         }) {
        // Read anew for each case, so that one change of the clock must cause exactly one update
        // of the environment.
        const int before = engine::DynamicGI::environmentUpdateCount();
        clock.SetDateTime({2024, 4, 15, c.hour, c.minute, 0});
        const std::string when = std::to_string(c.hour) + ":" + std::to_string(c.minute);
        SCOPED_TRACE(when);
        EXPECT_NEAR(cycle.sunLight->intensity(), c.solar, 1e-4f);
        ExpectColor(cycle.sunLight->color(), Color(c.solar, c.solar, c.solar, 1.0f), "sun colour");
        ExpectColor(engine::RenderSettings::ambientLight(), Color(1.0f - c.solar, 1.0f - c.solar, 1.0f - c.solar, 1.0f), "ambient");
        ExpectDirection(cycle.sunLight->transform().forward(), c.sunForward, "the sun shines");
        ExpectDirection(cycle.moonLight->transform().forward(), c.sunForward * -1.0f, "the moon opposite");
        EXPECT_EQ(moon.transform().rotation(), cycle.moonLight->transform().rotation()) << "the disc turns with the moon";
        EXPECT_NEAR(cycle.moonLight->intensity(), 0.5f, 1e-4f) << "the 15th of a 30-day month";
        ExpectColor(SkyTint(), c.day ? DayTint : NightTint, "sky");
        // The render settings' sun is the light that shines at the time, which by night is the
        // moon's.
        EXPECT_EQ(engine::RenderSettings::sun().get(), (c.day ? cycle.sunLight : cycle.moonLight).get());
        EXPECT_EQ(engine::DynamicGI::environmentUpdateCount(), before + 1);
        EXPECT_NEAR(cycle.tintedByDay[0]->material()->color().a, 1.0f - c.solar, 1e-4f) << "stars fade by day";
        EXPECT_NEAR(cycle.tintedByNight[0]->material()->color().a, c.solar, 1e-4f);
    }
    EXPECT_EQ(cycle.daySky->GetColor("_Tint"), DayTint) << "the scene data stays as it was";
}

TEST_F(SkyTest, TheOvercastDarkensTheDaySkyAndTheCloudsButNotTheNight)
{
    clock.SetDateTime({2024, 4, 15, 12, 0, 0});
    cycle.SetOvercast(0.5f);
    // Halfway from (0.3, 0.5, 0.9) to (0.5, 0.5, 0.5) is (0.4, 0.5, 0.7), and it shows without
    // waiting for a tick.
    ExpectColor(SkyTint(), Color::Lerp(DayTint, OvercastTint, 0.5f), "half overcast");
    ExpectColor(cycle.tintedByNight[0]->material()->GetColor(TextConstants::CloudColorProperty),
        Color(0.25f, 0.25f, 0.25f, 1.0f), "cloud shader");
    EXPECT_FALSE(cycle.tintedByDay[0]->material()->HasProperty(TextConstants::CloudColorProperty)) << "no cloud shader";
    clock.SetDateTime({2024, 4, 15, 12, 30, 0});
    // Each tick starts from the plain day sky. Blending from the last result would move red on
    // from 0.4 to 0.45.
    ExpectColor(SkyTint(), Color::Lerp(DayTint, OvercastTint, 0.5f), "the overcast holds from tick to tick");
    clock.SetDateTime({2024, 4, 15, 23, 0, 0});
    ExpectColor(SkyTint(), NightTint, "night");
    // Set during the night, where it does not show, and applied once the clock is back in the day.
    cycle.SetOvercast(1.0f);
    clock.SetDateTime({2024, 4, 15, 11, 0, 0});
    ExpectColor(SkyTint(), OvercastTint, "full overcast");
}

TEST_F(SkyTest, TheLightningFlashesOnTheSunAndTheMoon)
{
    auto* sunFlash = cycle.sunLight->GetComponent<world::FlickerLight>();
    auto* moonFlash = cycle.moonLight->GetComponent<world::FlickerLight>();
    EXPECT_FALSE(sunFlash->IsRunning());
    // One call has to reach both lights, not just the one that is the present sun.
    cycle.SetLightning(true);
    EXPECT_TRUE(sunFlash->IsRunning());
    EXPECT_TRUE(moonFlash->IsRunning());
    cycle.SetLightning(false);
    EXPECT_FALSE(sunFlash->IsRunning());
    EXPECT_FALSE(moonFlash->IsRunning());
}

TEST_F(SkyTest, TheMoonDiscShowsTheDaysPhaseOnceTheSunIsUp)
{
    // Reads the material anew at each call, so a check sees the texture set by the latest tick.
    const auto texture = [this] { return moon.GetComponent<engine::MeshRenderer>()->material()->GetTexture(TextConstants::MoonPhaseTextureProperty); };
    // 6:00 is day by the sky's bound of 0.2, but the disc waits until solar time passes 0.3; 8:00
    // is 0.333.
    clock.SetDateTime({2024, 4, 15, 6, 0, 0});
    EXPECT_EQ(texture(), nullptr) << "solar time 0.25 is not past 0.3";
    clock.SetDateTime({2024, 4, 15, 8, 0, 0});
    EXPECT_EQ(texture(), moon.textures[2]) << "day 15 over 30 / 4 = 7 days a phase";
    clock.SetDateTime({2024, 4, 29, 8, 0, 0});
    // 29 / 7 = 4 in whole numbers, one past the last index 3.
    EXPECT_EQ(texture(), moon.textures[2]) << "day 29 is past the last phase: the texture stays";
    clock.SetDateTime({2024, 5, 1, 8, 0, 0});
    // May has 31 days, and 31 / 4 is 7 as well, so day 1 gives index 0.
    EXPECT_EQ(texture(), moon.textures[0]);
}

TEST(ClockLight, TheIntensityIsTheCurveTimesTheStartingIntensity)
{
    engine::Player player;
    auto& clock = engine::GameObject::Create("Clock").AddComponent<world::WorldClock>();
    engine::GameObject& object = engine::GameObject::Create("Lamp");
    object.AddComponent<engine::Light>().SetIntensity(2.0f);
    auto& lamp = object.AddComponent<world::ClockLight>();
    lamp.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    lamp.Construct(clock);
    player.Step(0.0f);
    clock.SetDateTime({2024, 4, 15, 18, 0, 0});
    // 18:00 is 0.75 of the day, and 0.75 * 2 = 1.5.
    EXPECT_NEAR(object.GetComponent<engine::Light>()->intensity(), 1.5f, 1e-4f);
    clock.SetDateTime({2024, 4, 15, 6, 0, 0});
    // 0.25 * 2 = 0.5; multiplying the last value instead would give 0.375.
    EXPECT_NEAR(object.GetComponent<engine::Light>()->intensity(), 0.5f, 1e-4f) << "from the base, not the last value";
}

TEST(SkyFollowers, TheDomeAndTheCloudsTurnByRadiansAndTheCloudLevelRunsBetweenItsBounds)
{
    engine::Player player;
    auto& dome = engine::GameObject::Create("Dome").AddComponent<world::SkyDomeFollower>();
    // Radians a second. Taken as degrees, this would turn the dome by only 1.57 degrees a second
    // and not 90.
    dome.speed = engine::Mathf::PI / 2.0f;
    player.Step(0.0f);
    player.Step(engine::Time::fixedDeltaTime());
    const float turned = engine::Quaternion::Angle(engine::Quaternion::identity(), dome.transform().rotation());
    EXPECT_NEAR(turned, 90.0f * engine::Time::fixedDeltaTime(), 1e-2f) << "a quarter turn a second";

    // This test has no fixture, so it registers the shader itself.
    engine::Shader::Register("Unlit/Clouds", {{"_Color", engine::ShaderPropertyType::Color}});
    engine::GameObject& object = engine::GameObject::Create("Clouds");
    auto material = std::make_shared<Material>(engine::Shader::Find("Unlit/Clouds"));
    material->SetColor(TextConstants::CloudColorProperty, Color(0.8f, 0.8f, 0.8f, 1.0f));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    auto& clouds = object.AddComponent<world::CloudLayer>();
    clouds.minLevel = 0.4f;
    clouds.maxLevel = 0.5f;
    clouds.rate = 1.0f;
    // A fixed seed makes the random numbers, and with them the course of the level, the same in
    // each run.
    engine::Random::InitState(3);
    player.Step(0.0f);
    EXPECT_GE(clouds.Level(), 0.4f);
    EXPECT_LE(clouds.Level(), 0.5f);
    bool reversedUp = false;
    bool reversedDown = false;
    bool wasRising = clouds.Rising();
    // Finds the turns by comparing each frame's direction with the one before. The range is 0.1
    // wide and the rate 1 a second, so a full sweep takes a tenth of a second.
    for (int i = 0; i < 40; ++i) {
        player.StepFrames(1, engine::Time::fixedDeltaTime());
        reversedUp |= !wasRising && clouds.Rising();
        reversedDown |= wasRising && !clouds.Rising();
        // Has to come after both comparisons, which need the direction of the frame before.
        wasRising = clouds.Rising();
        // The level may pass a bound before it turns, so the margin leaves room for one step of
        // 0.02 at rate 1.
        EXPECT_GT(clouds.Level(), 0.4f - 0.021f);
        EXPECT_LT(clouds.Level(), 0.5f + 0.021f);
    }
    EXPECT_TRUE(reversedUp && reversedDown) << "the level turns at both bounds";
    const float gamma = engine::Mathf::LinearToGammaSpace(clouds.Level());
    // The level is converted to gamma and then scales the starting 0.8. Scaling the last colour
    // instead would drift further from it with each frame.
    EXPECT_NEAR(clouds.Material()->GetColor(TextConstants::CloudColorProperty).r, 0.8f * gamma, 1e-4f);
    EXPECT_EQ(material->GetColor(TextConstants::CloudColorProperty).r, 0.8f) << "the shared material stays";
}

} // namespace
