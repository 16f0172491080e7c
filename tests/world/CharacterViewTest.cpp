/*
 * Drives a character view frame by frame and checks what it does with its commands, animator, held
 * props, equipment models and pushes. The fixture owns one hand-moved time value; a simulated
 * frame moves it, advances the frame timer and then steps the engine player, so no test waits for
 * real time. Views are built on a fresh game object whose animator controller is assembled from a
 * few switches, which lets a test leave out single parameters or states. Events arrive through
 * subscriptions held by the fixture, and the list of finished commands is shared by the views a
 * test records.
 */
#include "world/BoneFollower.h"
#include "world/CharacterView.h"
#include "world/ICharacterBlocker.h"
#include "world/TextConstantsWorldObjects.h"

#include "foundation/FrameTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::AnimatorControllerParameterType;
using engine::Quaternion;
using engine::Vector3;
using foundation::FrameTimer;
using world::CharacterCommand;
using world::CharacterView;

// What a character model's animator may offer.
struct ControllerParts {
    // Registers the float parameter through which the walking test reads the speed blend back.
    bool speed = true;
    // Registers both hold parameters together. They get no states, so holds are checked by
    // parameter value alone.
    bool holds = true;
    // The action as a bool with its state.
    bool actionBool = true;
    // Registers the trigger and nothing more: no transition uses it, so in this controller setting
    // it does not lead into the defeat state.
    bool defeatTrigger = true;
    // The clip of the defeat state; empty for a defeat state without a clip of that name.
    std::string defeatClip = "Defeat_Fall";
    // Counts only when defeatState is set and defeatClip is not empty, since the clip is created
    // under both conditions.
    float defeatClipLength = 1.7f;
    bool defeatState = true;
};

// Assembles a controller from the switches. The sole transition leads from Idle to Arrived, so the
// action and defeat states can be entered only by being played by name. The arrival trigger and
// its state are added whatever the switches say.
std::shared_ptr<engine::RuntimeAnimatorController> MakeController(const ControllerParts& parts)
{
    auto controller = std::make_shared<engine::RuntimeAnimatorController>("Unit");
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, 30.0f, true));
    if (parts.speed)
        controller->AddParameter(std::string(TextConstants::SpeedParam), AnimatorControllerParameterType::Float);
    controller->AddParameter(std::string(TextConstants::ArriveTrigger), AnimatorControllerParameterType::Trigger);
    // The arrival trigger shows as a move into this state.
    controller->AddState("Arrived", nullptr);
    engine::AnimatorStateTransition arrive;
    arrive.destinationState = "Arrived";
    arrive.conditions.push_back({ engine::AnimatorConditionMode::If, std::string(TextConstants::ArriveTrigger) });
    controller->AddTransition("Idle", arrive);
    if (parts.holds) {
        controller->AddParameter(std::string(TextConstants::FirstHoldParam), AnimatorControllerParameterType::Bool);
        controller->AddParameter(std::string(TextConstants::SecondHoldParam), AnimatorControllerParameterType::Bool);
    }
    if (parts.actionBool) {
        controller->AddParameter(std::string(TextConstants::ActionParam), AnimatorControllerParameterType::Bool);
        // State and parameter share one name. As no transition leads here, an animator found in
        // this state must have been sent there directly.
        controller->AddState(std::string(TextConstants::ActionParam), std::make_shared<engine::AnimationClip>("Swing", 0.8f));
    }
    if (parts.defeatTrigger)
        controller->AddParameter(std::string(TextConstants::DefeatParam), AnimatorControllerParameterType::Trigger);
    if (parts.defeatState) {
        // Stays null for an empty clip name, which gives a defeat state that has no clip.
        std::shared_ptr<engine::AnimationClip> clip;
        if (!parts.defeatClip.empty())
            clip = std::make_shared<engine::AnimationClip>(parts.defeatClip, parts.defeatClipLength);
        controller->AddState(std::string(TextConstants::DefeatParam), clip);
    }
    return controller;
}

// The frame timer is static and outlives a test, so the fixture resets it both before and after
// use.
class CharacterViewTest : public ::testing::Test {
protected:
    CharacterViewTest()
    {
        FrameTimer::ResetForTests();
        // The clock reads the fixture through this, so it must not be used once the fixture is
        // gone; the destructor resets the timer while the members still exist. The member now
        // already has its start value here, because members are initialised before the constructor
        // body runs.
        FrameTimer::SetClock([this] { return now; });
        FrameTimer::Advance();
    }
    ~CharacterViewTest() override { FrameTimer::ResetForTests(); }

    // One frame of the seconds on the frame timer and on the engine's clock.
    void Frame(float seconds)
    {
        // Rounds to whole milliseconds, so that a float slightly below its decimal value does not
        // lose one. A step under half a millisecond would leave this clock unmoved while the
        // player still steps by the fraction.
        now += std::chrono::milliseconds(std::lround(seconds * 1000.0f));
        // Advancing before the step lets components updated in that step see the new frame's time.
        FrameTimer::Advance();
        player.Step(seconds);
    }

    // A character at the origin that keeps its heights (no ground in these tests), with an
    // animator when parts are given.
    CharacterView& Character(std::optional<ControllerParts> parts = ControllerParts {})
    {
        // The animator goes on before the view, so it is already there when the view is added.
        // Passing std::nullopt leaves the object without one.
        engine::GameObject& object = engine::GameObject::Create("Unit");
        if (parts)
            object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(MakeController(*parts));
        auto& view = object.AddComponent<CharacterView>();
        view.SetSnapToGround(false);
        return view;
    }

    // Records every CommandFinished of the view.
    std::vector<std::pair<CharacterCommand, Vector3>>& Record(CharacterView& view)
    {
        // Returns the fixture's own list, not one per view: completions of several recorded views
        // land in the same vector, and a test that loops over cases has to clear it.
        subscriptions += view.CommandFinished.Add(
            [this](CharacterCommand kind, Vector3 target) { finished.emplace_back(kind, target); });
        return finished;
    }

    engine::Player player;
    FrameTimer::TimePoint now { std::chrono::hours(1) };
    std::vector<std::pair<CharacterCommand, Vector3>> finished;
    // Declared last and therefore destroyed first, ahead of the list that the recording handler
    // writes to and ahead of the player.
    engine::Subscriptions subscriptions;
};

// Needs a view made with parts, because the component pointer is dereferenced as it comes.
engine::Animator& AnimatorOf(const CharacterView& view) { return *view.GetComponent<engine::Animator>(); }

// Checks the limits of completion by distance. The limit itself is outside: 0.5 keeps a walk going
// and 0.49 ends it.
TEST_F(CharacterViewTest, CommandsCompleteWithinTheirRangeWalksMeasuredFlat)
{
    struct Case {
        const char* why;
        CharacterCommand kind;
        Vector3 target;
        // Added to the command's own distance. For acting, 0.5 + 1.0 gives 1.5, and a target at
        // exactly 1.5 stays open.
        float extraRange;
        bool completes;
    };
    // The pair at height 6 differs in kind alone: measured flat, the target is 0.3 away and the
    // walk ends; measured in space, it is about 6.01 away and the act goes on. The in-range act
    // lies about 0.36 away, the root of 0.09 + 0.04.
    const Case cases[] = {
        { "a walk exactly at the stop distance goes on", CharacterCommand::Walk, { 0.5f, 0.0f, 0.0f }, 0.0f, false },
        { "a walk just inside it completes", CharacterCommand::Walk, { 0.49f, 0.0f, 0.0f }, 0.0f, true },
        { "a walk ignores the height", CharacterCommand::Walk, { 0.3f, 6.0f, 0.0f }, 0.0f, true },
        { "acting counts the height", CharacterCommand::Act, { 0.3f, 6.0f, 0.0f }, 0.0f, false },
        { "acting in range", CharacterCommand::Act, { 0.3f, 0.0f, 0.2f }, 0.0f, true },
        { "a hold counts the height", CharacterCommand::HoldFirst, { 0.0f, 0.6f, 0.0f }, 0.0f, false },
        { "the extra range widens a hold", CharacterCommand::HoldSecond, { 1.4f, 0.0f, 0.0f }, 1.0f, true },
        { "exactly at act distance plus extra range", CharacterCommand::Act, { 1.5f, 0.0f, 0.0f }, 1.0f, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        finished.clear();
        CharacterView& view = Character();
        Record(view);
        view.SetCommand(c.target, c.kind, true);
        // Command and range must both be in place before the frame that judges them.
        view.SetExtraRange(c.extraRange);
        // A frame of zero seconds runs the view without letting it walk. A frame of 0.1 s could
        // cover 0.2 units and blur the limits under test.
        Frame(0.0f);
        // Asserted rather than expected, because the checks below read the first entry.
        ASSERT_EQ(finished.size(), c.completes ? 1u : 0u);
        if (c.completes) {
            EXPECT_EQ(finished[0].first, c.kind);
            EXPECT_EQ(finished[0].second, c.target);
            EXPECT_EQ(view.Command(), CharacterCommand::Idle);
            EXPECT_EQ(view.Target(), view.transform().position()) << "the idle target is where it stands";
            EXPECT_EQ(view.ExtraRange(), 0.0f);
        }
        // Cases that do not complete leave a view with a pending command and a handler on the
        // shared list. Destroying it now keeps it from moving or reporting during later cases.
        engine::Object::DestroyImmediate(&view.gameObject());
    }
}

TEST_F(CharacterViewTest, ACompletionIsAnnouncedOnlyWhenAskedAndIdleNeverCompletes)
{
    CharacterView& view = Character();
    Record(view);
    // The last argument asks for the announcement. With false the command still ends in idle, but
    // no event is raised.
    view.SetCommand({ 0.1f, 0.0f, 0.0f }, CharacterCommand::Walk, false);
    Frame(0.1f);
    EXPECT_EQ(view.Command(), CharacterCommand::Idle);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(view.NotifyOnFinish()) << "the next command announces by default";
    // An idle view's target is its own position, so its distance is zero and would count as
    // arrived. This extra frame shows that idle is left out of the completion check.
    Frame(0.1f);
    EXPECT_TRUE(finished.empty());

    // A handler may give the next command from inside the event.
    subscriptions += view.CommandFinished.Add([&view](CharacterCommand, Vector3) {
        view.SetCommand({ 9.0f, 0.0f, 0.0f }, CharacterCommand::Walk, true);
    });
    // Both handlers hear this completion. The follow-up target is 9 units away, so the handler's
    // own command cannot complete in the same frame and call it again.
    view.SetCommand({ 0.1f, 0.0f, 0.0f }, CharacterCommand::Walk, true);
    Frame(0.1f);
    ASSERT_EQ(finished.size(), 1u);
    // Holds only if the view goes idle before it raises the event; resetting afterwards would wipe
    // out the walk given by the handler.
    EXPECT_EQ(view.Command(), CharacterCommand::Walk);
    EXPECT_EQ(view.Target(), Vector3(9.0f, 0.0f, 0.0f));
}

TEST_F(CharacterViewTest, WalkingMovesAtItsSpeedBlendsTheAnimatorAndTurnsByYaw)
{
    CharacterView& view = Character();
    view.transform().SetEulerAngles({ 0.0f, 0.0f, 0.0f });
    // Far enough to stay out of reach throughout: 11 walking frames cover 2.2 units and 11 running
    // frames 3.85, about 6.05 in all.
    view.SetCommand({ 10.0f, 0.0f, 0.0f }, CharacterCommand::Walk, true);
    Frame(0.1f);
    EXPECT_NEAR(view.transform().position().x, 0.2f, 1e-4f) << "2 units a second";
    EXPECT_NEAR(view.SpeedBlend(), 0.1f, 1e-5f);
    EXPECT_NEAR(AnimatorOf(view).GetFloat(std::string(TextConstants::SpeedParam)), 0.1f, 1e-5f);
    // The blend rises by 1 a second, so it would reach 1.1 after these frames without the cap. The
    // same frames give the gradual turn time to come within a degree of 90.
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_FLOAT_EQ(view.SpeedBlend(), 0.5f) << "walking caps the blend at 0.5";
    EXPECT_NEAR(view.transform().eulerAngles().y, 90.0f, 1.0f) << "turned towards +x";
    EXPECT_NEAR(view.transform().eulerAngles().x, 0.0f, 1e-3f);

    view.SetRunning(true);
    // Measured as a difference, so the distance walked so far does not matter.
    const float before = view.transform().position().x;
    Frame(0.1f);
    EXPECT_NEAR(view.transform().position().x - before, 0.35f, 1e-4f) << "3.5 units a second";
    // Running lifts the cap but not the rate: the blend goes on from 0.5 by 0.1 in this frame.
    EXPECT_NEAR(view.SpeedBlend(), 0.6f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_FLOAT_EQ(view.SpeedBlend(), 1.0f);

    // Stopping ends the movement at once while the blend runs down. From 1.0 it is first cut to
    // 0.5, then loses 1.5 × 0.1 = 0.15, which leaves 0.35.
    view.Stop();
    Frame(0.1f);
    EXPECT_NEAR(view.SpeedBlend(), 0.35f, 1e-5f) << "capped at 0.5, then 1.5 a second down";
    const Vector3 stopped = view.transform().position();
    // The remaining 0.35 needs about 0.23 s, so five frames suffice and also show that the blend
    // does not fall below zero.
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_FLOAT_EQ(view.SpeedBlend(), 0.0f);
    EXPECT_EQ(view.transform().position(), stopped);
    EXPECT_NEAR(view.transform().eulerAngles().y, 90.0f, 1.0f) << "a standing character keeps its heading";
}

TEST_F(CharacterViewTest, RunningRaisesARunTickEveryPeriodOfRunning)
{
    CharacterView& view = Character(std::nullopt);
    int ticks = 0;
    subscriptions += view.RunTick.Add([&ticks] { ++ticks; });
    view.SetRunTickPeriod(1.0f);
    view.SetRunning(true);
    view.SetCommand({ 100.0f, 0.0f, 0.0f }, CharacterCommand::Walk, true);
    // 2.5 seconds of running hold two full periods. The spare half second keeps the count away
    // from a boundary where float rounding could decide it.
    for (int i = 0; i < 25; ++i)
        Frame(0.1f);
    EXPECT_EQ(ticks, 2);
    // Running covers 3.5 × 2.5 = 8.75 units and walking would cover just 5, so this also shows
    // that the later command did not switch running off.
    EXPECT_GT(view.transform().position().x, 8.0f) << "a model without an animator still walks";
}

// Follows props and held states through their life: hidden at start, shown by a completed hold,
// and put away by the completion of a walk or by a Stop outside a hold command.
TEST_F(CharacterViewTest, HoldKeepsItsStateAndPropAfterCompletionUntilAnotherCommandCompletes)
{
    engine::GameObject& propPrefab = engine::GameObject::CreatePrefab("Basket");
    CharacterView& view = Character();
    engine::GameObject& hand = engine::GameObject::Create("Hand", &view.transform());
    // The second attach point is left unset on purpose; both props are then expected on this hand.
    view.firstAttachPoint = &hand.transform();
    view.firstProp = &propPrefab;
    view.secondProp = &propPrefab;
    // The first frame swaps the prefab pointers for instances, so the attach point and both props
    // have to be set before it.
    Frame(0.0f);
    ASSERT_TRUE(view.firstProp && !view.firstProp->isPrefab()) << "replaced at start by an instance";
    EXPECT_EQ(view.firstProp->transform().parent(), &hand.transform());
    EXPECT_EQ(view.secondProp->transform().parent(), &hand.transform()) << "both props hang on the first hand";
    EXPECT_FALSE(view.firstProp->activeSelf());

    const std::string first(TextConstants::FirstHoldParam);
    const std::string second(TextConstants::SecondHoldParam);
    view.SetHiddenUntilMoved(true);
    // The target lies within hold range, so the zero-length frame completes the hold on the spot.
    view.SetCommand({ 0.2f, 0.0f, 0.0f }, CharacterCommand::HoldFirst, true);
    Frame(0.0f);
    EXPECT_TRUE(view.firstProp->activeSelf());
    EXPECT_TRUE(AnimatorOf(view).GetBool(first));
    EXPECT_FALSE(view.HiddenUntilMoved());

    view.SetCommand({ 0.2f, 0.0f, 0.0f }, CharacterCommand::HoldSecond, true);
    Frame(0.0f);
    EXPECT_TRUE(AnimatorOf(view).GetBool(first)) << "a hold's completion keeps the other hold";
    EXPECT_TRUE(AnimatorOf(view).GetBool(second));
    view.SetCommand({ 0.2f, 0.0f, 0.0f }, CharacterCommand::Walk, true);
    Frame(0.0f);
    EXPECT_FALSE(AnimatorOf(view).GetBool(first)) << "a walk's completion ends both held states";
    EXPECT_FALSE(AnimatorOf(view).GetBool(second));
    EXPECT_FALSE(view.firstProp->activeSelf());
    EXPECT_FALSE(view.secondProp->activeSelf());

    // Stop keeps the held states only while a hold command runs.
    view.SetCommand({ 0.2f, 0.0f, 0.0f }, CharacterCommand::HoldFirst, true);
    Frame(0.0f);
    // This hold is still on its way, since 9 units cannot be covered here. The state checked below
    // therefore comes from the first, completed hold.
    view.SetCommand({ 9.0f, 0.0f, 0.0f }, CharacterCommand::HoldSecond, true);
    view.Stop();
    EXPECT_TRUE(AnimatorOf(view).GetBool(first));
    // The earlier Stop ended the hold command, so this one finds none running and releases the
    // held state.
    view.Stop();
    EXPECT_FALSE(AnimatorOf(view).GetBool(first));
}

TEST_F(CharacterViewTest, ActingFacesTheTargetAtOnceAndFiresTheArrival)
{
    CharacterView& view = Character();
    Frame(0.0f);
    // The target is in range straight behind the character. Zero seconds pass, so the half turn
    // cannot come from the gradual turning used while walking.
    view.SetCommand({ 0.0f, 0.0f, -0.3f }, CharacterCommand::Act, true);
    Frame(0.0f);
    EXPECT_NEAR(view.transform().eulerAngles().y, 180.0f, 0.01f);
    // One more frame lets the animator act on the arrival trigger and move from Idle to Arrived.
    Frame(0.0f);
    EXPECT_TRUE(AnimatorOf(view).GetCurrentAnimatorStateInfo(0).IsName("Arrived"));

    // The offset points along +x, so a turn would give 90 degrees; keeping 180 shows that it was
    // ignored.
    view.FaceTowards(view.transform().position() + Vector3(0.009f, 0.0f, 0.0f));
    EXPECT_NEAR(view.transform().eulerAngles().y, 180.0f, 0.01f) << "closer than 0.01: no turn";
    // The height of 7 must not tilt the character. A target along -x gives a yaw of 270.
    view.FaceTowards({ -3.0f, 7.0f, 0.0f });
    EXPECT_NEAR(view.transform().eulerAngles().y, 270.0f, 0.01f);
    EXPECT_NEAR(view.transform().eulerAngles().x, 0.0f, 1e-3f) << "yaw only";
}

TEST_F(CharacterViewTest, AnActionHoldsItsFlagForAWhileAndCanStopAWalk)
{
    CharacterView& view = Character();
    Frame(0.0f);
    view.SetCommand({ 5.0f, 0.0f, 0.0f }, CharacterCommand::Walk, true);
    // The last argument says whether a running command is dropped; the call at the end of the test
    // passes false and the walk survives.
    view.PlayActionTowards({ 0.0f, 0.0f, 4.0f }, true);
    const std::string action(TextConstants::ActionParam);
    EXPECT_EQ(view.Command(), CharacterCommand::Idle);
    EXPECT_TRUE(AnimatorOf(view).GetBool(action));
    // Checked with no frame in between, so the state is entered by the call itself and not by a
    // later animator step.
    EXPECT_TRUE(AnimatorOf(view).GetCurrentAnimatorStateInfo(0).IsName(action));
    // Two frames of half a second bracket the 0.9 s: the flag still stands at 0.5 and is gone at
    // 1.0.
    Frame(0.5f);
    EXPECT_TRUE(AnimatorOf(view).GetBool(action));
    Frame(0.5f);
    EXPECT_FALSE(AnimatorOf(view).GetBool(action)) << "cleared 0.9 s later";

    view.SetCommand({ 5.0f, 0.0f, 0.0f }, CharacterCommand::Walk, true);
    view.PlayActionTowards({ 0.0f, 0.0f, 4.0f }, false);
    EXPECT_EQ(view.Command(), CharacterCommand::Walk);
}

TEST_F(CharacterViewTest, DefeatPlaysForItsClipLengthOrAFallbackAndNothingWithoutAnimator)
{
    struct Case {
        const char* why;
        std::optional<ControllerParts> parts;
        float speed;
        // What PlayDefeat returns. It is not divided by the speed: at speed 1.5 the clip still
        // gives 1.7.
        float seconds;
        // What DefeatClipLength reports, which has a fallback of its own: with a trigger and no
        // clip it is 3 while PlayDefeat returns 2.
        float clipLength;
        // Not checked in the case without an animator.
        float animatorSpeed;
    };
    ControllerParts triggerOnly;
    // Without the state MakeController creates no clip either, even though defeatClip keeps its
    // default name.
    triggerOnly.defeatState = false;
    ControllerParts stateOnly;
    stateOnly.defeatTrigger = false;
    // The clip keeps its length of 1.7, yet under this name it is not taken for a defeat clip, so
    // the reported length is 0.
    stateOnly.defeatClip = "Collapse";
    ControllerParts none;
    none.defeatTrigger = false;
    none.defeatState = false;
    const Case cases[] = {
        { "a defeat clip gives its length", ControllerParts {}, 1.5f, 1.7f, 1.7f, 1.5f },
        { "speed 0 plays at 0.01", ControllerParts {}, 0.0f, 1.7f, 1.7f, 0.01f },
        { "a trigger without a clip", triggerOnly, 1.0f, 2.0f, 3.0f, 1.0f },
        { "a defeat state with a clip of another name", stateOnly, 1.0f, 2.0f, 0.0f, 1.0f },
        { "no defeat at all", none, 1.0f, 0.0f, 0.0f, 1.0f },
        { "no animator", std::nullopt, 1.0f, 0.0f, 0.0f, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CharacterView& view = Character(c.parts);
        auto& capsule = view.gameObject().AddComponent<engine::CapsuleCollider>();
        Frame(0.0f);
        // Gives the view something to abandon; otherwise the idle check below would prove nothing.
        view.SetCommand({ 5.0f, 0.0f, 0.0f }, CharacterCommand::Act, true);
        EXPECT_FLOAT_EQ(view.DefeatClipLength(), c.clipLength);
        EXPECT_FLOAT_EQ(view.PlayDefeat(c.speed), c.seconds);
        // Expected in every case, even without an animator: the collider goes off whether or not
        // there is a defeat to play.
        EXPECT_FALSE(capsule.enabled());
        EXPECT_EQ(view.Command(), CharacterCommand::Idle) << "a defeated character goes nowhere";
        if (c.parts) {
            EXPECT_FLOAT_EQ(AnimatorOf(view).speed(), c.animatorSpeed);
        }
        engine::Object::DestroyImmediate(&view.gameObject());
    }

    // The loop compares times and speeds; this view shows which state the animator ends up in when
    // no trigger exists.
    CharacterView& played = Character(stateOnly);
    Frame(0.0f);
    played.PlayDefeat(1.0f);
    EXPECT_TRUE(AnimatorOf(played).GetCurrentAnimatorStateInfo(0).IsName(TextConstants::DefeatParam))
        << "without a trigger the state is played";
}

TEST_F(CharacterViewTest, EquipmentHangsOnTheHandBonesAtItsScaleWithTheGripPlaced)
{
    engine::GameObject& sword = engine::GameObject::CreatePrefab("Sword");
    engine::GameObject::Create(std::string(TextConstants::GripName), &sword.transform());
    CharacterView& view = Character();
    // The extra level puts the first hand bone two steps below the view, so looking at direct
    // children alone would miss it.
    engine::GameObject& arm = engine::GameObject::Create("Arm", &view.transform());
    engine::GameObject& right = engine::GameObject::Create(std::string(TextConstants::FirstHandBone), &arm.transform());
    right.transform().SetLocalPosition({ 0.5f, 1.2f, 0.0f });
    engine::GameObject& left = engine::GameObject::Create(std::string(TextConstants::SecondHandBone), &view.transform());
    left.transform().SetLocalPosition({ -0.5f, 1.2f, 0.0f });
    EXPECT_TRUE(view.HasHandBones());

    const Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Each hand has its own position, rotation and scale for the grip. They differ here, so a
    // mix-up of the hands shows in the checks below.
    view.AttachEquipment(&sword, { 0.0f, 0.1f, 0.0f }, turn, Vector3::one(), { 0.0f, 0.2f, 0.0f },
        Quaternion::identity(), { 2.0f, 2.0f, 2.0f }, 7, false);
    engine::GameObject* first = view.FirstModel();
    engine::GameObject* second = view.SecondModel();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "Equipment_First");
    EXPECT_EQ(second->name(), "Equipment_Second");
    EXPECT_EQ(first->transform().parent()->gameObject().name(), TextConstants::EquipmentRootName);
    // The holder hangs under the equipment root and not under the bone, so matching positions show
    // that it was placed on the bone already during the call.
    EXPECT_EQ(first->transform().position(), right.transform().position()) << "the holder follows its bone";
    auto* follower = first->GetComponent<world::BoneFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->unitType, 7);
    EXPECT_FALSE(follower->secondHand);
    EXPECT_TRUE(second->GetComponent<world::BoneFollower>()->secondHand);

    // The chain is holder, model, grip. The model takes the fixed equipment scale, while the
    // caller's offsets go to the grip below it.
    engine::Transform& model = first->transform().GetChild(0);
    EXPECT_EQ(model.gameObject().name(), "Sword_First");
    EXPECT_EQ(model.localScale(), CharacterView::EquipmentModelScale);
    engine::Transform& grip = model.GetChild(0);
    EXPECT_EQ(grip.localPosition(), Vector3(0.0f, 0.1f, 0.0f));
    EXPECT_NEAR(Quaternion::Angle(grip.localRotation(), turn), 0.0f, 0.01f);
    EXPECT_EQ(second->transform().GetChild(0).GetChild(0).localScale(), Vector3(2.0f, 2.0f, 2.0f));

    // Attaching again replaces the models; a null prefab only removes them.
    view.AttachEquipment(&sword, {}, Quaternion::identity(), Vector3::one(), {}, Quaternion::identity(), Vector3::one());
    // The old holder has been replaced, so from here on first serves as an address to compare and
    // is not dereferenced.
    EXPECT_NE(view.FirstModel(), first);
    Frame(0.0f);
    view.AttachEquipment(nullptr, {}, Quaternion::identity(), Vector3::one(), {}, Quaternion::identity(), Vector3::one());
    EXPECT_EQ(view.FirstModel(), nullptr);
    EXPECT_EQ(view.SecondModel(), nullptr);
    // Gives the removal a frame to be carried out before the children are counted.
    Frame(0.0f);
    ASSERT_NE(view.transform().Find(TextConstants::EquipmentRootName), nullptr);
    EXPECT_EQ(view.transform().Find(TextConstants::EquipmentRootName)->childCount(), 0u);
    // The previous call emptied the root but left it standing. Finding it empty, this one removes
    // the root as well.
    view.AttachEquipment(nullptr, {}, Quaternion::identity(), Vector3::one(), {}, Quaternion::identity(), Vector3::one());
    Frame(0.0f);
    EXPECT_EQ(view.transform().Find(TextConstants::EquipmentRootName), nullptr) << "an empty root goes too";
}

TEST_F(CharacterViewTest, WithoutHandBonesNothingIsAttachedButThePropsAreHidden)
{
    engine::GameObject& propPrefab = engine::GameObject::CreatePrefab("Basket");
    engine::GameObject& sword = engine::GameObject::CreatePrefab("Sword");
    CharacterView& view = Character();
    engine::GameObject& hand = engine::GameObject::Create("Palm", &view.transform());
    // The child does not carry a hand bone's name, so the prop hangs here by this pointer alone.
    view.firstAttachPoint = &hand.transform();
    view.firstProp = &propPrefab;
    Frame(0.0f);
    // The target is where the character stands, so the hold completes at once and shows the prop.
    // Without that, the final check for a hidden prop would pass trivially.
    view.SetCommand({}, CharacterCommand::HoldFirst, true);
    Frame(0.0f);
    ASSERT_TRUE(view.firstProp->activeSelf());

    view.firstAttachPoint = nullptr;
    EXPECT_FALSE(view.HasHandBones());
    view.AttachEquipment(&sword, {}, Quaternion::identity(), Vector3::one(), {}, Quaternion::identity(), Vector3::one());
    EXPECT_EQ(view.FirstModel(), nullptr);
    EXPECT_EQ(view.SecondModel(), nullptr);
    EXPECT_FALSE(view.firstProp->activeSelf());
}

TEST_F(CharacterViewTest, FindDeepChildSearchesDepthFirstInChildOrder)
{
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& a = engine::GameObject::Create("A", &root.transform());
    engine::GameObject& deep = engine::GameObject::Create("Target", &a.transform());
    // A direct child of the same name, created after the branch that holds the deeper match. A
    // breadth-first search would return this one instead.
    engine::GameObject::Create("Target", &root.transform());
    EXPECT_EQ(CharacterView::FindDeepChild(&root.transform(), "Target"), &deep.transform());
    // The search includes the object it starts from.
    EXPECT_EQ(CharacterView::FindDeepChild(&root.transform(), "Root"), &root.transform());
    EXPECT_EQ(CharacterView::FindDeepChild(&root.transform(), ""), nullptr);
    EXPECT_EQ(CharacterView::FindDeepChild(nullptr, "A"), nullptr);
}

// Marks an object as a blocker. It has no body because the interface asks for no method to be
// overridden.
class Wall final : public engine::Behaviour, public world::ICharacterBlocker { };

TEST_F(CharacterViewTest, ABlockerPushesTheCharacterTwoUnitsAway)
{
    CharacterView& view = Character();
    view.transform().SetPosition({ 1.0f, 0.0f, 1.0f });
    std::vector<Vector3> pushes;
    subscriptions += view.PushedAway.Add([&pushes](Vector3 point) { pushes.push_back(point); });
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.transform().SetPosition({ 1.0f, 0.0f, 3.0f });
    auto& wallCollider = wall.AddComponent<engine::BoxCollider>();
    engine::GameObject& bush = engine::GameObject::Create("Bush");
    auto& bushCollider = bush.AddComponent<engine::BoxCollider>();

    // The callback is called by hand, so no physics step or real overlap is needed.
    view.OnTriggerEnter(bushCollider);
    EXPECT_TRUE(pushes.empty()) << "only blockers push";
    wall.AddComponent<Wall>();
    view.OnTriggerEnter(wallCollider);
    ASSERT_EQ(pushes.size(), 1u);
    // The direction from the wall to the character is -z, and two units from the character's z of
    // 1 give -1. Measured from the wall at z 3, the result would be 1, where it already stands.
    EXPECT_EQ(pushes[0], Vector3(1.0f, 0.0f, -1.0f));
}

} // namespace
