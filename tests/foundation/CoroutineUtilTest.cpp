/*
 * Two small helpers are tested here on a player stepped by hand: stopping a coroutine through its
 * host, and closing a dialog by destroying its game object. Both tests put a Host component on a
 * new object, and both check the outcome after a step.
 */
#include "foundation/CoroutineUtil.h"
#include "foundation/behaviours/DialogCloser.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"

#include <gtest/gtest.h>

namespace {

class Host : public engine::Behaviour { };

// Never ends by itself, so only a stop can freeze the counter. The counter is held by reference
// and must outlive the routine.
engine::Routine Forever(int& steps)
{
    for (;;) {
        ++steps;
        co_await engine::NextFrame {};
    }
}

TEST(CoroutineUtil, StopsARunningRoutineAndIgnoresAnEmptyHandle)
{
    engine::Player player;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    int steps = 0;
    const auto routine = host.StartCoroutine(Forever(steps));
    foundation::CoroutineUtil::StopIfRunning(host, engine::Coroutine {});
    player.Step(0.016f);
    // One increment comes from starting the routine and one from the step, so stopping with the
    // empty handle left it running.
    EXPECT_EQ(steps, 2);
    foundation::CoroutineUtil::StopIfRunning(host, routine);
    player.Step(0.016f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST(DialogCloser, DestroysTheDialogObjectOnce)
{
    engine::Player player;
    auto& dialog = engine::GameObject::Create("dialog").AddComponent<Host>();
    const engine::Ref<engine::GameObject> object(dialog.gameObject());
    const foundation::DialogCloser closer(dialog);
    closer.Close();
    player.Step(0.016f);
    EXPECT_FALSE(object);
    closer.Close(); // already gone
}

} // namespace
