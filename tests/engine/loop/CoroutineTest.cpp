/*
 * Drives coroutines frame by frame and checks when each wait resumes and what ends a routine
 * early. StartCoroutine on a host behaviour runs a routine up to its first wait, and the Player's
 * steps, with a frame time chosen by the test, carry it on from there. Most routines append to a
 * shared list, so the order of its entries is the order of execution. Where a routine must be torn
 * down, a guard in its frame sets a flag on destruction, which shows the moment at which the frame
 * goes.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Coroutine.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;

// Adds nothing to Behaviour; the tests need just a concrete component to start routines on.
class Host : public engine::Behaviour { };

// Lives in a routine's frame; tells when the frame is destroyed.
struct FrameGuard {
    // Points at a flag owned by the test, which must outlive the routine's frame because the
    // destructor writes through it.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Members are initialised in declaration order, so the player exists before the host object is
// created. The host is held by reference: the component belongs to its GameObject, not to the
// fixture.
class CoroutineTest : public ::testing::Test {
protected:
    CoroutineTest()
        : host(GameObject::Create("host").AddComponent<Host>())
    {
    }

    engine::Player player;
    Host& host;
    std::vector<std::string> steps;
};

// Notes the frame number on each side of every kind of wait. The frame stores the parameter as a
// reference, so the list must outlive the routine, as the fixture's member does.
Routine Counter(std::vector<std::string>& steps)
{
    steps.push_back("start@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    steps.push_back("next@" + std::to_string(Time::frameCount()));
    co_await engine::WaitForSeconds(0.25f);
    steps.push_back("seconds@" + std::to_string(Time::frameCount()));
    co_await engine::WaitForEndOfFrame{};
    steps.push_back("end@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, WaitsResumeAtTheirSteps)
{
    host.StartCoroutine(Counter(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"start@0"})); // runs at once up to its first wait
    player.StepFrames(5, 0.1f);
    // next frame at 1; 0.25 s of game time from frame 1 (t = 0.1) is reached at t = 0.4 (frame 4),
    // and the end-of-frame wait resumes in that same frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"start@0", "next@1", "seconds@4", "end@4"}));
}

Routine ScaledAndReal(std::vector<std::string>& steps, bool realtime)
{
    if (realtime)
        co_await engine::WaitForSecondsRealtime(0.3f);
    else
        co_await engine::WaitForSeconds(0.3f);
    steps.push_back(realtime ? "real" : "scaled");
}

TEST_F(CoroutineTest, RealtimeWaitIgnoresTheTimeScale)
{
    Time::SetTimeScale(0.0f);
    host.StartCoroutine(ScaledAndReal(steps, true));
    host.StartCoroutine(ScaledAndReal(steps, false));
    // Five steps of 0.1 s make 0.5 s of unscaled time, enough for the wait of 0.3 s. Scaled by 0,
    // the same steps add no game time, so the other routine stays where it is.
    player.StepFrames(5, 0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.0f);
    // Four steps give 0.4 s, one more than 0.3 s calls for, so rounding in the sum cannot decide
    // the result.
    player.StepFrames(4, 0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "scaled"}));
}

Routine Child(std::vector<std::string>& steps)
{
    steps.push_back("child start");
    co_await NextFrame{};
    steps.push_back("child end");
}

Routine Parent(std::vector<std::string>& steps)
{
    steps.push_back("parent start");
    // Awaiting a routine starts it at once, so "child start" appears before any step. When the
    // child ends, the parent goes on in that same frame, which is why one step yields both end
    // entries.
    co_await Child(steps);
    steps.push_back("parent end");
}

TEST_F(CoroutineTest, NestedRoutineRunsToItsEndBeforeTheCaller)
{
    host.StartCoroutine(Parent(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
    player.Step(0.016f);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine Guarded(bool* destroyed, int* resumed)
{
    FrameGuard guard{destroyed};
    // The loop has no exit, so the guard can be destroyed only when the frame is destroyed from
    // outside. The counter leaves out the initial run up to the first wait.
    for (;;) {
        co_await NextFrame{};
        ++*resumed;
    }
}

TEST_F(CoroutineTest, StopDestroysTheFrame)
{
    bool destroyed = false;
    int resumed = 0;
    auto handle = host.StartCoroutine(Guarded(&destroyed, &resumed));
    player.StepFrames(2, 0.016f);
    EXPECT_TRUE(handle.IsRunning());
    host.StopCoroutine(handle);
    // Checked before the next step: the frame goes during StopCoroutine itself.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    player.StepFrames(2, 0.016f);
    EXPECT_EQ(resumed, 2);
}

TEST_F(CoroutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot)
{
    bool destroyedA = false;
    bool destroyedB = false;
    int resumedA = 0;
    int resumedB = 0;
    host.StartCoroutine(Guarded(&destroyedA, &resumedA));
    host.SetEnabled(false);
    player.Step(0.016f);
    EXPECT_EQ(resumedA, 1); // a disabled behaviour's routines go on
    host.SetEnabled(true);
    host.gameObject().SetActive(false);
    EXPECT_TRUE(destroyedA);

    // The object must be active again first, since an inactive host refuses to start routines.
    host.gameObject().SetActive(true);
    host.StartCoroutine(Guarded(&destroyedB, &resumedB));
    // The host reference dangles after this call, so what follows looks at the test's own
    // variables.
    GameObject::DestroyImmediate(host.gameObject());
    EXPECT_TRUE(destroyedB);
    player.Step(0.016f);
    EXPECT_EQ(resumedB, 0);
}

Routine StopsItself(Host& host, std::vector<std::string>& steps)
{
    steps.push_back("before");
    // The routine is executing while it is stopped, so it runs on to its next co_await and is
    // never resumed from there.
    host.StopAllCoroutines();
    steps.push_back("after stop, until the next wait");
    co_await NextFrame{};
    steps.push_back("never");
}

TEST_F(CoroutineTest, RoutineThatStopsItselfEndsAtItsNextWait)
{
    // Both expected entries are written during this call; the two steps after it would reveal a
    // wrong resume.
    host.StartCoroutine(StopsItself(host, steps));
    player.StepFrames(2, 0.016f);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after stop, until the next wait"}));
}

Routine Throws(std::vector<std::string>& steps)
{
    // Waiting first makes the exception arise during a player step and not inside StartCoroutine.
    co_await NextFrame{};
    steps.push_back("throwing");
    throw std::runtime_error("broken step");
}

Routine Survivor(std::vector<std::string>& steps)
{
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame{};
        steps.push_back("survivor");
    }
}

// The condition holds back the first time it is asked, then throws something that is not a
// std::exception.
Routine WaitsOnBrokenCondition(std::vector<std::string>& steps)
{
    // Lives in the routine's frame, so the reference captured by the condition stays valid while
    // the routine is suspended.
    bool asked = false;
    co_await engine::WaitUntil([&asked] {
        if (asked)
            throw 42;
        asked = true;
        return false;
    });
    steps.push_back("after the broken wait");
}

TEST_F(CoroutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged)
{
    struct Case {
        const char* what;
        Routine (*broken)(std::vector<std::string>&);
        std::vector<std::string> steps;
        const char* logged;
    };
    const Case cases[] = {
        {"a step throws", Throws, {"throwing", "survivor", "survivor"}, "broken step"},
        {"a wait condition throws", WaitsOnBrokenCondition, {"survivor", "survivor"},
            "coroutine wait condition threw an unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is shared by all rows, so each one starts by emptying it.
        steps.clear();
        engine::LogCapture log;
        // The broken routine starts first and fails ahead of the survivor in the same frame,
        // giving "throwing", "survivor", then "survivor" a frame later. An exception that escaped
        // the step would cost the survivor its turn.
        host.StartCoroutine(c.broken(steps));
        host.StartCoroutine(Survivor(steps));
        player.StepFrames(3, 0.016f);
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged));
    }
}

Routine CatchesChild(std::vector<std::string>& steps)
{
    try {
        // The child's exception is thrown again at this co_await, so an ordinary try block in the
        // parent can catch it.
        co_await Throws(steps);
    } catch (const std::runtime_error& error) {
        steps.push_back(std::string("caught ") + error.what());
    }
}

TEST_F(CoroutineTest, NestedExceptionReachesTheCaller)
{
    host.StartCoroutine(CatchesChild(steps));
    player.Step(0.016f);
    EXPECT_EQ(steps, (std::vector<std::string>{"throwing", "caught broken step"}));
}

// Lets a test choose the moment of completion, as Finish does nothing but call Complete.
class ManualOperation : public engine::AsyncOperation {
public:
    void Finish() { Complete(); }
};

Routine AwaitsOperation(std::shared_ptr<ManualOperation> operation, std::vector<std::string>& steps)
{
    // The shared pointer is taken by value, so the routine's frame keeps the operation alive while
    // it waits.
    co_await operation;
    steps.push_back("done@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, AsyncOperationResumesAfterCompletion)
{
    auto operation = std::make_shared<ManualOperation>();
    host.StartCoroutine(AwaitsOperation(operation, steps));
    player.StepFrames(2, 0.016f);
    EXPECT_TRUE(steps.empty());
    // Completion arrives from another thread through the main-thread queue.
    engine::MainThreadQueue::Post([operation] { operation->Finish(); });
    // The posted call runs within this step, the third, and the waiting routine resumes in the
    // same frame, hence "done@3".
    player.Step(0.016f);
    EXPECT_EQ(steps, (std::vector<std::string>{"done@3"}));
}

TEST_F(CoroutineTest, StartByNameAndStopByName)
{
    bool destroyed = false;
    int resumed = 0;
    // What is registered is a function that makes a routine, not a running one; the start by name
    // calls it.
    host.RegisterCoroutine("Loop", [&] { return Guarded(&destroyed, &resumed); });
    EXPECT_TRUE(host.StartCoroutine("Loop"));
    player.Step(0.016f);
    host.StopCoroutine("Loop");
    EXPECT_TRUE(destroyed);
    engine::LogCapture log;
    EXPECT_FALSE(host.StartCoroutine("Missing"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Missing"));
}

TEST_F(CoroutineTest, InactiveHostStartsNothing)
{
    engine::LogCapture log;
    host.gameObject().SetActive(false);
    bool destroyed = false;
    int resumed = 0;
    // The refused start returns a handle that tests as false and logs one error. The step after it
    // shows that the routine was not kept for later.
    EXPECT_FALSE(host.StartCoroutine(Guarded(&destroyed, &resumed)));
    player.Step(0.016f);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

} // namespace
