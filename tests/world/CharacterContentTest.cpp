/*
 * Loads the demo's character prefabs from their JSON files and checks the characters built from
 * them: their animation states, their nameplate, and the catalogue and factory that pick a prefab
 * by type. Frames moves a hand-set clock and the engine player forward together, so timed
 * behaviour depends on the frames asked for and not on real time. Component registration, data
 * path and clock are global, and the fixture sets them up before a prefab is loaded.
 */
#include "world/CharacterView.h"
#include "world/Nameplate.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/UnitModelFactory.h"
#include "world/UnitPrefabCatalog.h"
#include "world/WorldLayerUtility.h"
#include "world/WorldObjectPrefabs.h"

#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/FrameTimer.h"

#include "engine/content/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "tests/support/PlacementWorldFakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using engine::Quaternion;
using engine::Vector3;
using foundation::FrameTimer;
using world::CharacterCommand;
using world::CharacterView;

const std::filesystem::path DemoFolder = std::filesystem::path(CLIENT_SOURCE_DIR) / "content/demo";

// The demo's character prefabs, loaded as the content download loads them, and the demo's
// resources as the build's data.
class CharacterContentTest : public ::testing::Test {
protected:
    CharacterContentTest()
    {
        // Must come before a prefab is loaded; the first test checks that loading logs nothing
        // about an unknown component.
        world::WorldObjectPrefabs::RegisterPrefabComponents();
        engine::Application::SetDataPath(DemoFolder);
        FrameTimer::ResetForTests();
        FrameTimer::SetClock([this] { return now; });
        FrameTimer::Advance();
    }
    ~CharacterContentTest() override
    {
        // The clock function captures this fixture, so it must be taken out before the fixture is
        // gone.
        FrameTimer::ResetForTests();
        engine::Application::SetDataPath({});
    }

    engine::GameObject* Load(const std::string& folder, const std::string& name)
    {
        // A file that cannot be opened gives an empty text and no error here, so the tests that
        // instantiate a prefab themselves check the returned pointer first.
        std::ifstream file(DemoFolder / "bundles" / folder / "prefabs" / (name + ".json"));
        // The extra parentheses keep this line from being read as a function declaration.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return engine::PrefabLoader::FromJson(json, name);
    }

    void Frames(int count, float seconds)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the step, so code that reads FrameTimer during a step already
            // sees that step's time. The seconds are rounded to whole milliseconds: 0.1 becomes
            // 100 ms.
            now += std::chrono::milliseconds(std::lround(seconds * 1000.0f));
            FrameTimer::Advance();
            player.Step(seconds);
        }
    }

    static bool InState(const CharacterView& view, std::string_view state)
    {
        return view.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    engine::Player player;
    FrameTimer::TimePoint now { std::chrono::hours(1) };
};

TEST_F(CharacterContentTest, TheDemoUnitsWalkActHoldAndFallThroughTheirAnimator)
{
    for (const auto& [folder, name] : { std::pair { "prefab_characters", "Avatar" }, { "prefab_characters", "Guard" },
             { "prefab_boardunits", "Unit0" }, { "prefab_boardunits", "Unit1" } }) {
        SCOPED_TRACE(name);
        engine::LogCapture logged;
        engine::GameObject* prefab = Load(folder, name);
        ASSERT_NE(prefab, nullptr);
        EXPECT_TRUE(logged.Entries().empty()) << "every component of the description is known";
        CharacterView& view = *engine::GameObject::Instantiate(*prefab).GetComponent<CharacterView>();
        view.SetSnapToGround(false);
        EXPECT_TRUE(view.HasHandBones());
        Frames(1, 0.1f);
        ASSERT_TRUE(InState(view, "Idle"));

        // The target lies 20 units ahead, far enough that the unit is still on its way when the
        // run state is checked 1.5 s later.
        view.SetCommand({ 0.0f, 0.0f, 20.0f }, CharacterCommand::Walk, true);
        Frames(5, 0.1f);
        EXPECT_TRUE(InState(view, "Walk"));
        view.SetRunning(true);
        Frames(10, 0.1f);
        EXPECT_TRUE(InState(view, "Run"));
        view.SetRunning(false);
        view.Stop();
        Frames(10, 0.1f);
        EXPECT_TRUE(InState(view, "Idle"));

        // The target is the unit's own position, so there is no distance to walk before the hold
        // state shows.
        view.SetCommand(view.transform().position(), CharacterCommand::HoldFirst, true);
        Frames(4, 0.1f);
        EXPECT_TRUE(InState(view, "HoldFirst"));
        view.Stop();
        Frames(3, 0.1f);
        EXPECT_TRUE(InState(view, "Idle"));

        view.PlayActionTowards(view.transform().position() + Vector3(1.0f, 0.0f, 0.0f), true);
        Frames(1, 0.1f);
        EXPECT_TRUE(InState(view, "Action"));
        // One frame before and ten here make 1.1 s, past the 0.9 s that the action lasts.
        Frames(10, 0.1f);
        EXPECT_TRUE(InState(view, "Idle")) << "the action flag ends after 0.9 s";

        view.AttachEquipment(prefab, {}, Quaternion::identity(), Vector3::one(), {}, Quaternion::identity(), Vector3::one());
        EXPECT_TRUE(view.FirstModel() && view.SecondModel()) << "equipment on both hands";

        EXPECT_FLOAT_EQ(view.PlayDefeat(1.0f), 2.4f);
        Frames(3, 0.1f);
        EXPECT_TRUE(InState(view, "Defeat"));
        EXPECT_FALSE(view.GetComponent<engine::CapsuleCollider>()->enabled());
        engine::Object::DestroyImmediate(&view.gameObject());
    }
}

TEST_F(CharacterContentTest, OtherPlayersWearTheResourcesNameplateAboveTheirHeads)
{
    engine::GameObject* prefab = Load("prefab_characters", "Guard");
    ASSERT_NE(prefab, nullptr);
    CharacterView& view = *engine::GameObject::Instantiate(*prefab).GetComponent<CharacterView>();
    view.SetSnapToGround(false);
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.transform().SetPosition({ 0.0f, 5.0f, -10.0f });
    view.nameplateFacing = &camera.transform();
    view.transform().SetPosition({ 2.0f, 0.0f, 3.0f });

    view.SetIdentity("Ann", "p7", true);
    world::Nameplate* nameplate = view.GetNameplate();
    ASSERT_NE(nameplate, nullptr);
    EXPECT_FALSE(nameplate->gameObject().activeSelf()) << "hidden until the world shows it";
    EXPECT_EQ(nameplate->gameObject().layer(), world::WorldLayerUtility::CharacterLayer);
    ASSERT_TRUE(nameplate->text);
    EXPECT_EQ(nameplate->text->text(), "Ann");
    EXPECT_FLOAT_EQ(nameplate->heightOffset, 1.8f + world::Nameplate::HeadClearance);

    view.SetNameplateVisible(true);
    Frames(1, 0.1f);
    // The character stands at height 0 and the plate at 2.0, which is 1.8 plus a head clearance of
    // 0.2.
    EXPECT_EQ(nameplate->transform().position(), Vector3(2.0f, 2.0f, 3.0f));
    const Vector3 towards = (camera.transform().position() - nameplate->transform().position()).normalized();
    // Two unit vectors have a dot product of 1 only when they point the same way, so the plate's
    // forward axis has to point at the camera.
    EXPECT_NEAR(Vector3::Dot(nameplate->transform().forward(), towards), 1.0f, 1e-4f);

    view.PlayDefeat(1.0f);
    EXPECT_FALSE(nameplate->gameObject().activeSelf());
    // A Ref turns empty when its object is destroyed, whereas the raw nameplate pointer would be
    // left dangling and could not be tested.
    const engine::Ref<world::Nameplate> kept(nameplate);
    engine::Object::Destroy(&view.gameObject());
    Frames(2, 0.1f);
    EXPECT_FALSE(kept) << "the nameplate goes with its character";

    CharacterView& board = *engine::GameObject::Instantiate(*prefab).GetComponent<CharacterView>();
    // The third argument decides about the plate: false gives none, while the object is still
    // named after its id.
    board.SetIdentity("", "u3", false);
    EXPECT_EQ(board.GetNameplate(), nullptr);
    EXPECT_EQ(board.gameObject().name(), "Character_u3");
}

TEST_F(CharacterContentTest, WithoutEntriesTheCatalogueServesTheContentsCharacters)
{
    support::FakePrefabSource content;
    content.names = { "Avatar", "Guard" };
    content.prefabs["Avatar"] = Load("prefab_characters", "Avatar");
    content.prefabs["Guard"] = Load("prefab_characters", "Guard");
    engine::Container container;
    foundation::ContainerPrefabInstantiator instantiator{container};
    auto& catalogue = engine::GameObject::Create("Catalogue").AddComponent<world::UnitPrefabCatalog>();
    world::UnitModelFactory factory(instantiator, catalogue);
    engine::LogCapture logged;
    // TryCreate reports a missing prefab as null. The same factory is used after Construct, so it
    // must consult the catalogue again at the next call and not keep this empty result.
    EXPECT_EQ(factory.TryCreate(0, 1, true), nullptr) << "no content given: an empty catalogue";

    catalogue.Construct(&content);
    EXPECT_EQ(factory.Create(0, 1, true).gameObject().name(), "Avatar (Clone)");
    EXPECT_EQ(factory.Create(1, 3, false).gameObject().name(), "Guard (Clone)") << "a type is the prefab's place";
    EXPECT_EQ(factory.Create(99, 1, true).gameObject().name(), "Avatar (Clone)") << "an unknown type: the first entry";
    EXPECT_EQ(factory.Create(1, 1, true).gameObject().layer(), world::WorldLayerUtility::CharacterLayer);
}

} // namespace
