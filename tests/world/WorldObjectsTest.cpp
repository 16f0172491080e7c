/*
 * Checks map objects, timed effects, lights and placement files by running them in a small engine
 * loop and looking at what stays in the scene, the log or the sent messages. Tests that depend on
 * time advance it by hand-picked steps, so the step size and the number of steps fix the moment of
 * each check. The random seed and the data path are set through static calls rather than on an
 * object, so a test sets them just before the code that reads them. Each plain TEST creates its
 * own Player before it creates game objects, and EffectTest keeps one as a member.
 */
#include "world/BuildingFootprint.h"
#include "world/FlickerLight.h"
#include "world/MapCellObject.h"
#include "world/MapPointGenerator.h"
#include "world/PlacementList.h"
#include "world/TextConstantsPlacementList.h"
#include "world/TimedEffectCreator.h"
#include "world/ToggleObject.h"
#include "world/ToggleObjectManager.h"
#include "world/WorldObjectPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveFactory.h"
#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/FileHelpers.h"
#include "net/TextConstantsNet.h"

#include "tests/net/LoopbackWorld.h"
#include "tests/support/PlacementWorldFakes.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using engine::Vector3;

class EffectTest : public testing::Test {
protected:

    // An effect prefab with one particle system that loops or stops after a second.
    world::TimedEffect& StartEffect(bool loops)
    {
        // The prefab is built in code with one particle system. Without looping, particles are
        // emitted for 0.5 s and live 0.5 s, so the last one is gone after 1 s at the latest.
        engine::GameObject& prefab = world::WorldObjectPrefabs::Effect(loops ? "Loop" : "Burst");
        auto& particles = prefab.AddComponent<engine::ParticleSystem>();
        particles.main().loop = loops;
        particles.main().duration = 0.5f;
        particles.main().startLifetime = 0.5f;
        auto& catalogue = engine::GameObject::Create("Effects").AddComponent<world::TimedEffectCatalogue>();
        catalogue.entries = { { "fx", &prefab } };
        world::TimedEffectCreator creator(instantiator, catalogue);
        // The lifetime of 0 leaves the end of the effect to its particles. The creator is a local
        // that goes away here, while the effect stays in the scene.
        return *creator.TryCreate("fx", Vector3::zero(), 0.0f);
    }

    // Members are built in this order and destroyed in reverse. The container must come before the
    // instantiator, which is constructed from it, and the player outlives both.
    engine::Player player;
    engine::Container container;
    foundation::ContainerPrefabInstantiator instantiator{container};
};

TEST_F(EffectTest, WithoutALifetimeLoopingParticlesNeverEnd)
{
    const engine::Ref<world::TimedEffect> effect(StartEffect(true));
    // 40 steps of 0.25 s make 10 s, well past the 3 s at which the next test expects a finished
    // effect to be gone.
    player.StepFrames(40, 0.25f);
    EXPECT_TRUE(effect);
}

TEST_F(EffectTest, ParticlesThatEndAfterASecondEndTheEffectAtTheFirstCheck)
{
    const engine::Ref<world::TimedEffect> effect(StartEffect(false));
    // Eleven steps stop at 2.75 s, just short of the check. The two steps after the loop reach 3.0
    // s and then 3.25 s, so the effect has one more frame to disappear after the check.
    for (int frame = 1; frame <= 11; ++frame)
        player.Step(0.25f);
    EXPECT_TRUE(effect) << "2.75 s: the particles are dead, but no check has come yet";
    player.Step(0.25f);
    player.Step(0.25f);
    EXPECT_FALSE(effect) << "the first check, at 3 s, ends it";
}

TEST_F(EffectTest, APrefabWithoutTheEffectComponentLeavesNothingInTheScene)
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab("NotAnEffect");
    auto& catalogue = engine::GameObject::Create("Effects").AddComponent<world::TimedEffectCatalogue>();
    catalogue.entries = { { "bad", &prefab } };
    world::TimedEffectCreator creator(instantiator, catalogue);
    EXPECT_EQ(creator.TryCreate("bad", Vector3::zero(), 1.0f), nullptr);
    player.Step(0.1f);
    // Copies carry the suffix " (Clone)", so this search looks for a leftover copy and not for the
    // prefab. It runs after a step, which gives the removal a frame to take effect.
    EXPECT_EQ(engine::GameObject::Find("NotAnEffect (Clone)"), nullptr);
}

using ToggleObjectsTest = nettest::LoopbackWorld;

TEST_F(ToggleObjectsTest, ClicksSendTheirRequestsInOrderAndOnlyNearObjectsShow)
{
    ConnectAndWait();
    auto& manager = engine::GameObject::Create("Toggles").AddComponent<world::ToggleObjectManager>();
    manager.Construct(*connection);
    // The fractions are chosen to tell truncation from rounding: -395.6 is expected as -395.0 in
    // the second message, where rounding to the nearest or downwards would give -396.
    world::ToggleObject& first = manager.Spawn(1, { -490.4f, 0.0f, -395.6f }, 90.0f);
    EXPECT_FLOAT_EQ(first.transform().eulerAngles().y, 90.0f);
    first.Toggle();
    first.Toggle();
    const auto texts = ServerTexts(2);
    // ASSERT leaves the test here if a message is absent, before texts[0] and texts[1] are read.
    ASSERT_EQ(texts.size(), 2u);
    const auto on = nlohmann::json::parse(texts[0]);
    const auto off = nlohmann::json::parse(texts[1]);
    // The first click switches on and sends only the id. The second switches off with another
    // message type, which carries the position.
    EXPECT_EQ(on.at(std::string(TextConstants::MemberType)), TextConstants::EffectType);
    EXPECT_EQ(on.at(std::string(TextConstants::MemberEffectId)), 1);
    EXPECT_FALSE(on.contains(std::string(TextConstants::MemberPosition)));
    EXPECT_EQ(off.at(std::string(TextConstants::MemberType)), TextConstants::EffectPositionType);
    // The json library compares numbers by value, so this holds whether the message writes -490 or
    // -490.0.
    EXPECT_EQ(off.at(std::string(TextConstants::MemberPosition)), nlohmann::json::parse("[-490.0, 0.0, -395.0]"));

    // The range edge: 80.0 away shows, 80.01 hides.
    const Vector3 at = first.transform().position();
    manager.UpdateVisibility(at + Vector3 { 80.0f, 0.0f, 0.0f });
    EXPECT_TRUE(first.gameObject().activeSelf());
    // The extra 0.01 is far above the spacing of floats near 490, about 0.00003, so rounding
    // cannot blur the two sides of the edge.
    manager.UpdateVisibility(at + Vector3 { 80.01f, 0.0f, 0.0f });
    EXPECT_FALSE(first.gameObject().activeSelf());
    manager.SetAllActive(true);
    EXPECT_TRUE(first.gameObject().activeSelf());
    // Hiding everything is not a lasting setting: the next visibility update, here at distance 0,
    // decides anew from the distance alone.
    manager.SetAllActive(false);
    manager.UpdateVisibility(at);
    EXPECT_TRUE(first.gameObject().activeSelf()) << "near objects show again";
}

TEST(PlacementList, LinesLoadWithAndWithoutAFinalLineFeedAndABadLineIsSkippedAlone)
{
    engine::Player player;
    engine::LogCapture log;
    world::PlacementList list;
    struct Case {
        const char* text;
        std::size_t lines;
        std::size_t errors;
    };
    // Errors are counted per bad line, so the last case gives four. An empty line in the middle is
    // an error, while the empty rest after a final line feed, as in the second case, is not.
    const Case cases[] = {
        { "0 5 -2400 1200", 1, 0 },
        { "0 5 -2400 1200\n", 1, 0 },
        { "0 5 -2400 1200\r\n1 2 3 4\r\n", 2, 0 },
        { "0 5 -2400 1200\n1 2 x 4\n7 8 9 10", 2, 1 }, // a part that is not a whole number
        { "1 2 3\n1 2 3 4 5\n\n1  2 3 4", 0, 4 }, // three parts, five parts, an empty line, a double space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        // One list serves all cases, so the expected sizes also show that loading replaces the
        // earlier lines: the second case expects 1, not 2.
        list.LoadText(c.text);
        EXPECT_EQ(list.Lines().size(), c.lines);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.errors);
    }
    list.LoadText("0 5 -2400 1200");
    // The first two numbers of a line go to first and second, the last two to x and z. The height
    // is not in the text and stays 0.
    EXPECT_EQ(list.Lines()[0].position, (Vector3 { -2400.0f, 0.0f, 1200.0f }));
    EXPECT_EQ(list.Lines()[0].first, 0);
    EXPECT_EQ(list.Lines()[0].second, 5);
    EXPECT_EQ(list.InstantiatePrefab(0), nullptr) << "an empty catalogue";
}

TEST(PlacementList, NamedCataloguePrefabsComeFromTheContentOnceItHoldsThem)
{
    engine::Player player;
    engine::LogCapture log;
    support::FakePrefabSource content;
    world::PlacementList list(&content);
    engine::GameObject& own = engine::GameObject::CreatePrefab("Own");
    list.catalogue = {engine::Ref<engine::Component>(&own.transform())};
    // Both catalogues share one index. Index 0 has an entry in each and must use Own, while index
    // 1 is beyond the one-entry catalogue and must come from the content.
    list.contentCatalogue = {{foundation::BundleKey::Props, "Skipped"}, {foundation::BundleKey::Structures, "Tower"}};

    EXPECT_EQ(list.InstantiatePrefab(1), nullptr) << "the content is not loaded yet";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Tower"));
    engine::GameObject& tower = engine::GameObject::CreatePrefab("Tower");
    content.prefabs["Tower"] = &tower;
    // The first round finds the prefab in the content, the second must reuse the kept one. Each
    // round still makes a new copy.
    for (int round = 0; round < 2; ++round) {
        engine::Component* point = list.InstantiatePrefab(1);
        ASSERT_NE(point, nullptr);
        EXPECT_NE(&point->gameObject(), &tower) << "a copy, not the prefab";
        EXPECT_EQ(point->gameObject().name(), "Tower (Clone)");
    }
    engine::Component* first = list.InstantiatePrefab(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Own (Clone)") << "an index with a prefab of its own keeps it";
    // Index 1 was requested three times but the content was asked only twice: once in vain, once
    // with success. "Skipped" is absent because index 0 never got that far.
    const std::vector<std::pair<foundation::BundleKey, std::string>> asked {
        {foundation::BundleKey::Structures, "Tower"}, {foundation::BundleKey::Structures, "Tower"}};
    EXPECT_EQ(content.asked, asked) << "asked until found, then kept";

    log.Clear();
    // Both catalogues end before index 2, and -1 lies below them. Each call returns null and logs
    // one error.
    EXPECT_EQ(list.InstantiatePrefab(2), nullptr);
    EXPECT_EQ(list.InstantiatePrefab(-1), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST(MapPointGenerator, ItsPointsLieOnTheMapAndItsFileLoadsBack)
{
    engine::Player player;
    engine::Random::InitState(7);
    const auto points = world::MapPointGenerator::Scatter();
    ASSERT_FALSE(points.empty());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 p = points[i].position;
        EXPECT_TRUE(p.x >= -2400.0f && p.x < 2400.0f && p.z >= -2400.0f && p.z < 2400.0f);
        EXPECT_TRUE(points[i].kind >= 0 && points[i].kind <= 13);
        // An equal z marks two neighbours in the same row, where x must grow by 40 to 59. The
        // first point of a new row has a different z and is left out of the step check.
        if (i > 0 && points[i - 1].position.z == p.z) {
            const float step = p.x - points[i - 1].position.x;
            EXPECT_TRUE(step >= 40.0f && step <= 59.0f) << step;
        }
    }

    support::TempDirectory data;
    engine::Application::SetDataPath(data.path());
    const auto path = world::MapPointGenerator::Generate();
    // The data path is reset before the ASSERT, because a failed ASSERT leaves the test at once
    // and later tests would keep the temporary folder.
    engine::Application::SetDataPath({});
    ASSERT_TRUE(path);
    std::ifstream file(*path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_FALSE(text.str().empty());
    // 0xEF is the first byte of a UTF-8 byte-order mark. Without the cast, a signed char would
    // hold it as -17 and the comparison could never find it.
    EXPECT_NE(static_cast<unsigned char>(text.str()[0]), 0xEF) << "no byte-order mark";
    world::PlacementList list;
    engine::LogCapture log;
    list.LoadText(text.str());
    EXPECT_GT(list.Lines().size(), 1000u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST(FlickerLight, FlashesComeAtSeededIntervalsAndEachStartsFromTheSameBase)
{
    engine::Player player;
    engine::Random::InitState(11);
    engine::GameObject& object = engine::GameObject::Create("Lightning");
    auto& light = object.AddComponent<engine::Light>();
    light.SetIntensity(2.0f);
    object.AddComponent<engine::AudioSource>();
    auto& flicker = object.AddComponent<world::FlickerLight>();
    flicker.StartFlashes();
    std::vector<float> starts;
    float peak = -1.0f;
    std::vector<float> peaks;
    bool wasFlashing = false;
    // 4200 frames at 60 per second are 70 s, room for more than four of the longest accepted gaps
    // of 15.12 s.
    for (int frame = 0; frame < 60 * 70; ++frame) {
        player.Step(1.0f / 60.0f);
        // Only the change from dark to flashing counts, so a flash that spans several frames gives
        // one start, with the intensity of its first frame.
        if (flicker.IsFlashing() && !wasFlashing) {
            starts.push_back(engine::Time::time());
            peak = light.intensity();
            peaks.push_back(peak);
        }
        wasFlashing = flicker.IsFlashing();
    }
    ASSERT_GE(starts.size(), 3u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const float gap = starts[i] - starts[i - 1];
        // A gap is a flash of 0.1 s plus a pause of 5 to 15 s. The slack of 0.02 s covers one
        // frame, about 0.017 s, since starts are seen only at frame ends.
        EXPECT_GE(gap, 0.1f + 5.0f - 0.02f);
        EXPECT_LE(gap, 0.1f + 15.0f + 0.02f);
        EXPECT_FLOAT_EQ(peaks[i], peaks[0]) << "every flash starts from the same base";
    }
    EXPECT_FLOAT_EQ(peaks[0], 2.0f);
    flicker.StopFlashes();
    EXPECT_FLOAT_EQ(light.intensity(), 2.0f);
}

TEST(BuildingFootprint, HidesOtherCellObjectsUnderItsMiddleButNeverItsOwn)
{
    engine::Player player;
    engine::GameObject& building = engine::GameObject::Create("Building");
    building.AddComponent<engine::BoxCollider>();
    auto& footprint = building.AddComponent<world::BuildingFootprint>();
    // The part is attached and scaled before Fit is called, because the footprint is measured from
    // it: 10 wide and deep, 4 high.
    engine::GameObject& part = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Cube, &building.transform());
    part.AddComponent<world::MapCellObject>();
    part.transform().SetLocalScale({ 10.0f, 4.0f, 10.0f });
    footprint.Fit({ 50.0f, 123.0f, 60.0f });
    const Vector3 placed = building.transform().position();
    EXPECT_EQ(placed.x, 50.0f);
    EXPECT_EQ(placed.z, 60.0f);
    // The passed height of 123 is ignored. The building ends up 0.01 to 0.06 above the part's
    // height of 4.
    EXPECT_TRUE(placed.y >= 4.01f && placed.y <= 4.06f) << placed.y;
    EXPECT_TRUE(building.GetComponent<engine::BoxCollider>()->isTrigger());

    auto cellAt = [](float x, float z) -> engine::GameObject& {
        engine::GameObject& cell = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Cube);
        cell.AddComponent<world::MapCellObject>();
        cell.transform().SetPosition({ x, 0.0f, z });
        cell.transform().SetLocalScale({ 0.2f, 0.2f, 0.2f });
        return cell;
    };
    engine::GameObject& inside = cellAt(52.0f, 60.0f);
    // The hiding zone reaches 3.5 from the middle. This cell is 0.2 wide and spans 3.6 to 3.8, so
    // it lies wholly outside, while the other sits only 2 from the middle.
    engine::GameObject& outside = cellAt(50.0f + 3.7f, 60.0f); // beyond 35 % of the 10-wide box
    player.Step(0.1f);
    EXPECT_TRUE(inside.activeSelf()) << "checks come at most every 0.2 s";
    // The two steps add up to 0.25 s, past the 0.2 s interval, so a check has now run.
    player.Step(0.15f);
    EXPECT_FALSE(inside.activeSelf());
    EXPECT_TRUE(outside.activeSelf());
    // The part is a cell object too and covers the very middle, so only its belonging to the
    // building keeps it visible.
    EXPECT_TRUE(part.activeSelf()) << "its own part";
}

} // namespace
