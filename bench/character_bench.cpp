// 500 characters walking between two points over the ground, each snapped to the ground and
// blending its animator every frame: one frame's update, reported per character.
#include "world/CharacterView.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldLayerUtility.h"

#include "foundation/FrameTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

// Builds a two-state controller that all walkers share. Its parameter names come from the world's
// text constants, so a renamed constant carries over to the benchmark.
std::shared_ptr<engine::RuntimeAnimatorController> WalkController()
{
    using Type = engine::AnimatorControllerParameterType;
    auto controller = std::make_shared<engine::RuntimeAnimatorController>("Walker");
    controller->AddParameter(std::string(TextConstants::SpeedParam), Type::Float);
    controller->AddParameter(std::string(TextConstants::ArriveTrigger), Type::Trigger);
    controller->AddParameter(std::string(TextConstants::FirstHoldParam), Type::Bool);
    controller->AddParameter(std::string(TextConstants::ActionParam), Type::Bool);
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 2.0f, 30.0f, true));
    controller->AddState("Walk", std::make_shared<engine::AnimationClip>("Walk", 1.0f, 30.0f, true));
    engine::AnimatorStateTransition walk;
    walk.destinationState = "Walk";
    // Idle gives way to Walk once the speed parameter exceeds 0.05: a speed of 0 stays in Idle,
    // 0.1 starts the walk.
    walk.conditions.push_back({ engine::AnimatorConditionMode::Greater, std::string(TextConstants::SpeedParam), 0.05f });
    controller->AddTransition("Idle", walk);
    return controller;
}

// Each character walks to the far end of its lane and back.
void Retarget(world::CharacterView& view, int index)
{
    // The same formula as the start position, so a walker keeps its x and moves along z only:
    // index 73 gives 23 * 2 = 46.
    const float lane = static_cast<float>(index % 50) * 2.0f;
    // The middle between the ends at 10 and 90 decides the direction: a walker at z 12 is sent to
    // 90, one at z 88 back to 10.
    const bool outward = view.transform().position().z < 50.0f;
    view.SetCommand({ lane, 0.0f, outward ? 90.0f : 10.0f }, world::CharacterCommand::Walk, true);
}

void BM_WalkingCharacters(benchmark::State& state)
{
    engine::Player player;
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.SetLayer(world::WorldLayerUtility::GroundLayer);
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height of the starts
    // and targets. It spans -50 to 150 in x and z, well past the lanes at 0 to 98.
    ground.transform().SetPosition({ 50.0f, -0.5f, 50.0f });
    ground.AddComponent<engine::BoxCollider>().SetSize({ 200.0f, 1.0f, 200.0f });

    const auto count = static_cast<int>(state.range(0));
    const auto controller = WalkController();
    std::vector<world::CharacterView*> views;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Walker");
        // Fifty lanes, with further walkers one unit apart in the same lane: index 73 starts at x
        // 46, z 11, and 500 walkers fill z 10 to 19.
        object.transform().SetPosition({ static_cast<float>(i % 50) * 2.0f, 0.0f, 10.0f + static_cast<float>(i / 50) });
        object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(controller);
        views.push_back(&object.AddComponent<world::CharacterView>());
    }
    auto now = std::chrono::system_clock::time_point(std::chrono::hours(1));
    // The timer's clock is replaced by one that only frame() moves, so the simulated time does not
    // depend on how fast the machine runs.
    foundation::FrameTimer::SetClock([&now] { return now; });
    auto frame = [&] {
        // The clock and the step must advance by the same amount, 16 ms and 0.016 s, and the timer
        // moves first so that the step sees the new time.
        now += std::chrono::milliseconds(16);
        foundation::FrameTimer::Advance();
        player.Step(0.016f);
    };
    // One frame before the first commands and one after them run untimed, which keeps their
    // first-time work out of the result.
    frame();
    for (int i = 0; i < count; ++i)
        Retarget(*views[static_cast<std::size_t>(i)], i);
    frame();

    for (auto _ : state) {
        frame();
        // New commands are handed out with the timer paused, so only the frame itself is measured.
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            // A walker whose command reads Idle is sent to the other end, so the load does not
            // fade as walkers arrive during a long run.
            if (views[static_cast<std::size_t>(i)]->Command() == world::CharacterCommand::Idle)
                Retarget(*views[static_cast<std::size_t>(i)], i);
        }
        state.ResumeTiming();
    }
    // The installed clock refers to the local variable now, so the timer has to let go of it
    // before this function returns.
    foundation::FrameTimer::ResetForTests();
    // Microseconds of one frame's update per character.
    state.counters["us_per_character"] = benchmark::Counter(static_cast<double>(state.iterations()) * count * 1e-6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkingCharacters)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
