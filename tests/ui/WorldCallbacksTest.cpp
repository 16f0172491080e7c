/*
 * Tests the world settings read from JSON, the delayed world routines and a few small callbacks. A
 * routine runs as a coroutine on a host behaviour and acts on a fake world that records the calls
 * made to it. A test starts the routine, steps frames of 0.1 s, and checks the records or objects
 * shortly before and shortly after the delay should end. Tests of settings, screen switching and
 * predicates need no scene and so use no fixture.
 */
#include "PanelTestSupport.h"

#include "engine/core/Behaviour.h"
#include "engine/io/Application.h"
#include "engine/ui/Image.h"
#include "foundation/json/JsonExtensions.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/widgets/HudToggleButton.h"
#include "ui/ports/ICellObjectMap.h"
#include "ui/ports/IScreen.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldController.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsPanels.h"
#include "ui/model/WorldCallbacks.h"
#include "ui/model/WorldRoutines.h"
#include "ui/model/WorldSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

class FakeCellMap final : public ui::ICellObjectMap {
public:
    std::set<std::int64_t> cells;
    std::vector<std::int64_t> removed;

    bool Holds(std::int64_t cell) const override { return cells.contains(cell); }
    bool Remove(std::int64_t cell) override
    {
        // Noted before the erase, so a call for a cell this map does not hold is recorded too.
        removed.push_back(cell);
        return cells.erase(cell) > 0;
    }
};

// One recorded call. The defaulted comparison lets a test compare whole lists of commands.
struct AvatarCommand {
    ui::CharacterCommand command = ui::CharacterCommand::Idle;
    Vector3 target;
    bool operator==(const AvatarCommand&) const = default;
};

// One object plays both the world and its unit controller, so everything a routine does ends up in
// the same place. Calls the tests check are recorded, and the answers come from public members
// that a test sets beforehand.
class FakeWorld final : public ui::IWorldController, public ui::IUnitCommandController {
public:
    // IUnitCommandController
    Vector3 AvatarPosition() const override { return {}; }
    engine::Quaternion AvatarRotation() const override { return engine::Quaternion::identity(); }
    void StopAvatar() override { }
    void SetCommandMode(bool on) override { commandModes.push_back(on); }
    std::string CurrentActionText() const override { return action; }
    float CommandCooldown() const override { return cooldown; }

    // IWorldController
    void StopAutoWalk() override { }
    ui::IUnitCommandController& Units() override { return *this; }
    // Points into this object's own array, in index order. The removal test relies on that order,
    // and the pointers are good only as long as the fake lives.
    std::array<ui::ICellObjectMap*, 3> CellMaps() override { return {&maps[0], &maps[1], &maps[2]}; }
    Vector3 TargetPosition() const override { return target; }
    void CommandAvatar(ui::CharacterCommand command, Vector3 at) override { commands.push_back({command, at}); }
    void SyncMirroredValue() override { ++mirrorSyncs; }
    engine::Ref<ui::HudToggleButton> CooldownButton() override { return button; }

    std::string action;
    // In seconds; the button test steps to 1.3 s and then to 1.7 s to land on either side of it.
    float cooldown = 1.5f;
    // The avatar test expects this same point in the commands it compares.
    Vector3 target {4, 0, 9};
    FakeCellMap maps[3];
    std::vector<bool> commandModes;
    std::vector<AvatarCommand> commands;
    int mirrorSyncs = 0;
    engine::Ref<ui::HudToggleButton> button;
};

// Adds nothing to Behaviour. It gives the tests a component that can run coroutines or serve as a
// routine's target.
class Host : public engine::Behaviour { };

class WorldRoutinesTest : public paneltest::PanelScene {
protected:
    // Frames of 0.1 s for the given time.
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame count: 0.9 s gives 9.5, cut to 9 frames. Without
        // it, a product slightly below a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            Frame(0.1f);
    }

    Host& host = engine::GameObject::Create("World").AddComponent<Host>();
    FakeWorld world;
};

TEST(WorldSettingsTest, DefaultsAndAnAssetThatOverridesSomeMembers)
{
    const ui::WorldSettings defaults;
    EXPECT_EQ(defaults.ReportDistance, 30.0f);
    EXPECT_EQ(defaults.ValueB, 80.0f);
    EXPECT_EQ(defaults.ValueC, 150.0f);
    EXPECT_EQ(defaults.RegionRadius, 1);
    EXPECT_EQ(defaults.ValueD, 10.0f);
    EXPECT_EQ(defaults.SpecialPoint, Vector3::zero());
    EXPECT_EQ(defaults.NumberFormat, TextConstants::CultureName);

    auto read = foundation::JsonExtensions::FromJson<ui::WorldSettings>(
        R"({"reportDistance": 12.5, "regionRadius": 2, "specialPoint": [1, 2, 3]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ReportDistance, 12.5f);
    EXPECT_EQ(read->RegionRadius, 2);
    EXPECT_EQ(read->SpecialPoint, Vector3(1, 2, 3));
    EXPECT_EQ(read->ValueC, 150.0f) << "members the asset leaves out keep their defaults";

    // One bad member fails the whole read; no settings with defaults in its place come back.
    EXPECT_FALSE(foundation::JsonExtensions::FromJson<ui::WorldSettings>(R"({"regionRadius": "two"})"))
        << "a member of the wrong type";
    EXPECT_FALSE(foundation::JsonExtensions::FromJson<ui::WorldSettings>(R"({"pointB": [1, 2]})"))
        << "a point needs three numbers";
}

TEST_F(WorldRoutinesTest, DestroyAfterDelayWaitsThenDestroysTheTargetsObject)
{
    engine::GameObject& target = engine::GameObject::Create("Effect");
    // This reference turns false once the object is destroyed, so the test can ask about it
    // without touching the object itself.
    engine::Ref<engine::GameObject> alive(target);
    host.StartCoroutine(ui::WorldRoutines::DestroyAfterDelay(1.0f, &target.AddComponent<Host>()));
    // The checks fall at 0.9 s and 1.2 s, clear of the 1 s delay, so small rounding errors in
    // summed frame steps do not matter.
    Run(0.9f);
    EXPECT_TRUE(alive);
    Run(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(WorldRoutinesTest, DestroyAfterDelayLeavesATargetThatIsAlreadyGone)
{
    engine::GameObject& target = engine::GameObject::Create("Effect");
    host.StartCoroutine(ui::WorldRoutines::DestroyAfterDelay(1.0f, &target.AddComponent<Host>()));
    // Removes the target at once, while the routine is still waiting out its delay.
    engine::Object::DestroyImmediate(target);
    Run(1.5f); // the routine finds its target gone and ends quietly
    EXPECT_TRUE(host.IsAlive());
}

TEST_F(WorldRoutinesTest, RemoveCellAfterDelayRemovesFromTheFirstMapHoldingTheCellOnly)
{
    // Two maps hold the same cell, so the test can tell stopping at the first match from clearing
    // the cell everywhere.
    world.maps[1].cells = {7};
    world.maps[2].cells = {7};
    host.StartCoroutine(ui::WorldRoutines::RemoveCellAfterDelay(0.5f, world, 7));
    Run(0.3f);
    EXPECT_TRUE(world.maps[1].removed.empty());
    Run(0.5f);
    EXPECT_TRUE(world.maps[0].removed.empty()) << "the first map does not hold the cell";
    EXPECT_EQ(world.maps[1].removed, std::vector<std::int64_t> {7});
    EXPECT_TRUE(world.maps[2].removed.empty()) << "only one map gives its object up";
    EXPECT_TRUE(world.maps[2].Holds(7));
}

TEST_F(WorldRoutinesTest, DelayedAvatarActionCommandsTheAvatarForItsTwoActions)
{
    struct Case {
        std::string_view action;
        std::vector<AvatarCommand> commands;
    };
    const Case cases[] = {
        {TextConstants::WorldActionA, {{ui::CharacterCommand::HoldFirst, {4, 0, 9}}}},
        {TextConstants::WorldActionB, {{ui::CharacterCommand::HoldSecond, {4, 0, 9}}}}, {"idle", {}},
        {"APPROACH", {}}, // the action texts are compared with case kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action));
        // A new world per case starts with empty records. The routine is given this local object,
        // so the 2.2 s stepped below must outlast its 2 s delay before the object goes out of
        // scope.
        FakeWorld fresh;
        fresh.action = std::string(c.action);
        host.StartCoroutine(ui::WorldRoutines::DelayedAvatarAction(fresh));
        Run(1.8f);
        EXPECT_EQ(fresh.mirrorSyncs, 0) << "nothing before 2 s";
        Run(0.4f);
        EXPECT_EQ(fresh.commands, c.commands);
        // Command mode is switched on once, and only in the cases that command the avatar.
        EXPECT_EQ(fresh.commandModes, c.commands.empty() ? std::vector<bool> {} : std::vector<bool> {true});
        EXPECT_EQ(fresh.mirrorSyncs, 1) << "the mirrored value is synced in every case";
    }
}

TEST_F(WorldRoutinesTest, ButtonCooldownDisablesTheButtonForTheCooldown)
{
    ui::HudToggleButton& button = ui::HudToggleButton::Create(root());
    button.Image->SetColor(engine::Color::green());
    Frame(); // Start keeps the colour
    world.button = &button;
    host.StartCoroutine(ui::WorldRoutines::ButtonCooldown(world));
    // Red before any frame has passed: the routine runs up to its first wait as soon as it is
    // started.
    EXPECT_EQ(button.Image->color(), engine::Color::red());
    Run(1.3f);
    EXPECT_EQ(button.Image->color(), engine::Color::red());
    Run(0.4f);
    EXPECT_EQ(button.Image->color(), engine::Color::green());
    EXPECT_FALSE(button.IsOn()) << "the state is not touched";
}

class Screen final : public ui::IScreen {
public:
    void Enter() override { ++enters; }
    void Exit() override { }
    int enters = 0;
};

TEST(WorldCallbacksTest, BackActionRunTwiceAlternatesBetweenTwoScreens)
{
    ui::ScreenSwitcher switcher;
    Screen a;
    Screen b;
    // Showing a, then b, then going back twice makes the current screen a and then b again. Screen
    // a is entered at the start and on the first step back, hence the count of 2.
    switcher.Show(&a);
    switcher.Show(&b);
    const auto back = ui::WorldCallbacks::BackAction(switcher);
    back();
    EXPECT_EQ(switcher.Current(), &a);
    back();
    EXPECT_EQ(switcher.Current(), &b);
    EXPECT_EQ(a.enters, 2);
}

TEST_F(WorldRoutinesTest, DialogCloseActionClosesItsWindowOnce)
{
    engine::GameObject& object = engine::GameObject::Create("Dialog");
    engine::Ref<ui::DialogWindow> window(&object.AddComponent<ui::DialogWindow>());
    const auto close = ui::WorldCallbacks::DialogCloseAction(window);
    close();
    // Gives the closed window a frame to be destroyed before the reference is checked.
    Frame();
    EXPECT_FALSE(window);
    close(); // a window already gone is left alone
}

TEST(WorldCallbacksTest, SmallPredicatesAndTheQuitAction)
{
    const auto notIn = ui::WorldCallbacks::NotInList({"a", "b"});
    EXPECT_FALSE(notIn("a"));
    EXPECT_TRUE(notIn("A")) << "exact comparison";
    EXPECT_TRUE(notIn(""));

    const std::map<std::string, int> table {{"k", 1}};
    EXPECT_EQ(ui::WorldCallbacks::KeyOfPair(*table.begin()), "k");

    // The quit request is a static flag. Clearing it first keeps an earlier request from passing
    // this test, and clearing it afterwards keeps this one from reaching later tests.
    engine::Application::ResetQuitRequest();
    ui::WorldCallbacks::QuitAction();
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::ResetQuitRequest();
}

} // namespace
