/*
 * Runs a small two-state controller frame by frame and checks parameters, transitions, cross fades
 * and clip events. The fixture creates a player, then an object with an animator, gives it the
 * controller and collects the names of fired events. Tests set parameters or call Play, step the
 * player, and read the state back from layer 0. Most steps are a quarter second, so expected times
 * can be compared as exact multiples.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorStateTransition;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::RuntimeAnimatorController;
using Type = engine::AnimatorControllerParameterType;

constexpr float kFrame = 0.25f; // exact in binary: times add up without drift

// Idle: a 1 s looping clip with events at 0 and 0.5. Attack: a 0.5 s clip with an event at
// 0.25, entered on the "attack" trigger and left for Idle when it has played once.
std::shared_ptr<RuntimeAnimatorController> MakeController()
{
    auto idle = std::make_shared<AnimationClip>("idle", 1.0f, 30.0f, true);
    // The fields are the time in seconds, the function name, then the string, float and int
    // parameters handed to the receiver.
    idle->AddEvent({0.0f, "start", "", 0.0f, 0});
    idle->AddEvent({0.5f, "mid", "", 0.0f, 0});
    auto attack = std::make_shared<AnimationClip>("attack", 0.5f);
    attack->AddEvent({0.25f, "hit", "sword", 1.5f, 3});

    auto controller = std::make_shared<RuntimeAnimatorController>("character");
    controller->AddParameter("speed", Type::Float);
    controller->AddParameter("count", Type::Int);
    controller->AddParameter("armed", Type::Bool);
    controller->AddParameter("attack", Type::Trigger);
    // Idle is added first and is the state the animator starts in; tests that never call Play rely
    // on that.
    controller->AddState("Idle", idle);
    controller->AddState("Attack", attack);
    AnimatorStateTransition toAttack;
    toAttack.destinationState = "Attack";
    toAttack.conditions = {{AnimatorConditionMode::If, "attack", 0.0f}};
    controller->AddTransition("Idle", toAttack);
    AnimatorStateTransition back;
    back.destinationState = "Idle";
    back.hasExitTime = true;
    // Exit time counts in passes of the clip, not seconds: 1.0 is one full play of the 0.5 s
    // attack, or two frames of kFrame. No condition is set, so time alone ends the state.
    back.exitTime = 1.0f;
    controller->AddTransition("Attack", back);
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest()
        : object(GameObject::Create("hero"))
        , animator(object.AddComponent<Animator>())
    {
        animator.SetRuntimeAnimatorController(MakeController());
        // Keeps only the names. A test that needs the parameters installs its own receiver over
        // this one.
        animator.SetEventReceiver([this](const AnimationEvent& event) { fired.push_back(event.functionName); });
    }

    // During a cross fade this still answers for the state being left.
    bool InState(const char* name) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(name); }

    // Members are built in declaration order, so the player exists before the object is created
    // and the object before its animator is added.
    engine::Player player;
    GameObject& object;
    Animator& animator;
    std::vector<std::string> fired;
};

TEST_F(AnimatorTest, ParametersAreReachedByNameAndByHash)
{
    animator.SetFloat("speed", 0.75f);
    animator.SetInteger(Animator::StringToHash("count"), 4);
    animator.SetBool("armed", true);

    EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("speed")), 0.75f);
    EXPECT_EQ(animator.GetInteger("count"), 4);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("armed")));
    // Three are set above; the fourth is the "attack" trigger.
    EXPECT_EQ(animator.parameterCount(), 4);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterIsRefusedWithAWarning)
{
    animator.SetFloat("speed", 2.0f);
    // Started after the valid SetFloat, so the count of four covers just the refused calls below,
    // one warning each.
    LogCapture log;

    animator.SetBool("speed", true); // a float, not a bool
    animator.SetInteger(Animator::StringToHash("speed"), 9); // the same by hash
    animator.SetFloat("missing", 1.0f);
    animator.SetTrigger(Animator::StringToHash("armed")); // a bool, not a trigger

    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.0f);
    EXPECT_FALSE(animator.GetBool("armed"));
    EXPECT_EQ(log.Count(LogType::Warning), 4u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "'speed' is a float, not a bool"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no parameter 'missing'"));
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTakesIt)
{
    animator.SetTrigger("attack");
    // The transition is taken in the first step after the trigger is set.
    player.Step(kFrame);
    EXPECT_TRUE(InState("Attack"));

    player.StepFrames(2, kFrame); // the 0.5 s attack plays out and exits to Idle
    EXPECT_TRUE(InState("Idle"));
    // If the trigger were still set, the first of these steps would go back to Attack.
    player.StepFrames(3, kFrame);
    EXPECT_TRUE(InState("Idle")) << "a consumed trigger must not fire the transition again";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilTakenOrReset)
{
    animator.Play("Attack", 0);
    animator.SetTrigger("attack"); // no transition out of Attack tests it
    // Attack has no transition that looks at the trigger, so it stays set. The step that returns
    // to Idle does not take it as well: one state change happens here, and Attack follows on the
    // next step.
    player.StepFrames(2, kFrame);
    EXPECT_TRUE(InState("Idle"));
    player.Step(kFrame);
    EXPECT_TRUE(InState("Attack")) << "the trigger set earlier waited for a transition";

    // Lets the second attack play out first, so that the set and reset below happen in Idle, where
    // the trigger would count.
    player.StepFrames(2, kFrame);
    animator.SetTrigger("attack");
    animator.ResetTrigger("attack");
    player.StepFrames(2, kFrame);
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, PlayedStateReportsNormalizedTimeAdvancingWithSpeed)
{
    // Play takes effect at once: the state and its start offset are read back before any step.
    animator.Play(Animator::StringToHash("Idle"), 0, 0.25f);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);

    // The clip lasts 1 s, so seconds and normalized time agree: 0.25 + 2 * 0.25 = 0.75. At speed 2
    // the next frame adds 0.5 and gives 1.25, which is not wrapped back to 0.25 although the clip
    // loops.
    player.StepFrames(2, kFrame);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    animator.SetSpeed(2.0f);
    player.Step(kFrame);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f) << "passes count up";

    LogCapture log;
    // An unknown name warns and leaves the current state playing.
    animator.Play("Missing", 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no state 'Missing'"));
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Attack")));
    EXPECT_FALSE(animator.HasState(0, Animator::StringToHash("Missing")));
}

TEST_F(AnimatorTest, CrossFadeHandsOverWhenItsDurationHasPassed)
{
    // The duration is in seconds, so two steps of 0.125 finish it. Until then the source stays the
    // current state and the target is the next one. Attack has then run 0.25 s of its 0.5 s, hence
    // 0.5 at the end.
    animator.CrossFadeInFixedTime("Attack", 0.25f, 0);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Attack"));
    player.Step(0.125f);
    EXPECT_TRUE(animator.IsInTransition(0));
    player.Step(0.125f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(InState("Attack"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "it played during the fade";
}

TEST_F(AnimatorTest, EventsFireOncePerPassAcrossTheLoopWrap)
{
    std::vector<std::vector<std::string>> perFrame;
    for (int frame = 0; frame < 6; ++frame) { // state times 0.25, 0.5, ..., 1.5
        // Cleared before each step, so every entry of perFrame holds the events of one frame.
        fired.clear();
        player.Step(kFrame);
        perFrame.push_back(fired);
    }
    using Names = std::vector<std::string>;
    // An event fires in the frame whose end reaches its time and not again in the next: "mid"
    // comes at 0.5 and 1.5, "start" at 1.0. The first frame also includes time 0, so "start" fires
    // there too.
    EXPECT_EQ(perFrame, (std::vector<Names> {{"start"}, {"mid"}, {}, {"start"}, {}, {"mid"}}));
}

TEST_F(AnimatorTest, EventsOfAClipThatDoesNotLoopFireOnlyOnTheFirstPass)
{
    auto clip = std::make_shared<AnimationClip>("defeat", 0.5f);
    clip->AddEvent({0.25f, "fall", "dust", 1.5f, 3});
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->AddState("Defeat", clip);
    animator.SetRuntimeAnimatorController(controller);
    AnimationEvent received;
    animator.SetEventReceiver([&received, this](const AnimationEvent& event) {
        received = event;
        fired.push_back(event.functionName);
    });

    // Six frames are 1.5 s, three lengths of the clip. Normalized time goes on to 3.0, but the
    // event at 0.25 fires just once because the clip does not loop.
    player.StepFrames(6, kFrame); // the state stays on past its end
    EXPECT_EQ(fired, (std::vector<std::string> {"fall"}));
    EXPECT_EQ(received.stringParameter, "dust");
    EXPECT_FLOAT_EQ(received.floatParameter, 1.5f);
    EXPECT_EQ(received.intParameter, 3);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);
}

TEST_F(AnimatorTest, ReceiverMayDestroyTheAnimatorWhileEventsRemain)
{
    animator.Play("Idle", 0, 0.75f);
    int calls = 0;
    animator.SetEventReceiver([&calls, this](const AnimationEvent&) {
        ++calls;
        // Destroys the animator, and with it the owner of this receiver, from inside the call. The
        // remaining event must then be dropped, and the fixture's object and animator references
        // must not be used afterwards.
        GameObject::DestroyImmediate(object);
    });
    // The limit has to be at least 0.8 for the long step below to count in full: from 0.75 it
    // reaches 1.55, which makes both events due in one frame.
    engine::Time::SetMaximumDeltaTime(1.0f);
    player.Step(0.8f); // passes "start" at 1.0 and "mid" at 1.5
    EXPECT_EQ(calls, 1);
}

} // namespace
