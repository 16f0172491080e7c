// One frame's update dispatch over many behaviours, and coroutine resumption over many waiting
// routines. Reported per behaviour or routine.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Coroutine.h"
#include "engine/loop/Player.h"

#include <benchmark/benchmark.h>

namespace {

class Counter : public engine::Behaviour {
public:
    // The body is a single increment, so the measured time is nearly all the cost of reaching each
    // behaviour.
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_UpdateDispatch(benchmark::State& state)
{
    engine::Player player;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("counter").AddComponent<Counter>();
    player.Step(0.016f); // Start for all
    for (auto _ : state)
        player.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
    // kIsRate divides the update count by the elapsed time and kInvert flips it to seconds per
    // update: 1000 iterations of 10000 behaviours in 0.05 s give 2e8 per second, shown as 5n.
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Overrides nothing, so it only carries the routines and adds no update work of its own.
class Host : public engine::Behaviour { };

// The routine keeps the reference across suspensions, so the counter must outlive every
// resumption.
engine::Routine WaitForever(int& resumed)
{
    // Never finishes, so the number of waiting routines stays the same however many iterations
    // run.
    for (;;) {
        co_await engine::NextFrame{};
        ++resumed;
    }
}

void BM_CoroutineResume(benchmark::State& state)
{
    engine::Player player;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    const auto count = static_cast<int>(state.range(0));
    int resumed = 0;
    for (int i = 0; i < count; ++i)
        host.StartCoroutine(WaitForever(resumed));
    for (auto _ : state)
        player.Step(0.016f);
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_CoroutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
