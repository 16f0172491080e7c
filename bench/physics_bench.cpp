// Scene queries against a world of props: boxes, spheres and capsules on a square grid 4 units
// apart, the shape of a loaded map. Reported per query. Where the second argument is 0, the same
// query scans every collider instead of walking the broad phase: the reference, in the same run.
// "Moving" runs move 1% of the colliders a step before each query, as a frame with walkers.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr float kSpacing = 4.0f;

int SideOf(int count) { return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))); }

std::vector<engine::Transform*> BuildWorld(int count)
{
    std::vector<engine::Transform*> transforms;
    engine::GameObject& root = engine::GameObject::Create("world");
    const int side = SideOf(count);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create("prop", &root.transform());
        object.transform().SetLocalPosition({ (i % side) * kSpacing, 0.0f, (i / side) * kSpacing });
        object.transform().SetLocalEulerAngles({ 0.0f, static_cast<float>(i * 37 % 360), 0.0f });
        switch (i % 3) {
        case 0:
            object.AddComponent<engine::BoxCollider>().SetSize({ 2.0f, 1.0f + (i % 5), 2.0f });
            break;
        case 1:
            object.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
            break;
        default:
            object.AddComponent<engine::CapsuleCollider>();
            break;
        }
        transforms.push_back(&object.transform());
    }
    return transforms;
}

std::vector<engine::Vector3> ProbePoints(int count)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.0f, static_cast<float>(SideOf(count)) * kSpacing);
    std::vector<engine::Vector3> points(256);
    for (auto& point : points)
        point = { across(random), 100.0f, across(random) };
    return points;
}

// A world of range(0) colliders, queried through the broad phase when range(1) is 1 (or has no
// second argument), by the scan over every collider when it is 0.
struct Bench {
    explicit Bench(const benchmark::State& state)
        : count(static_cast<int>(state.range(0)))
        , transforms(BuildWorld(count))
        , points(ProbePoints(count))
    {
        engine::detail::PhysicsWorld::Instance().SetBroadPhase(state.range(1) != 0);
        // The first query builds every shape and the tree; that is loading, not a frame.
        engine::Physics::Raycast(engine::Vector3::zero(), engine::Vector3::down());
        for (int warm = 0; warm < 4; ++warm) {
            MoveSome();
            engine::Physics::Raycast(engine::Vector3::zero(), engine::Vector3::down());
        }
    }
    ~Bench() { engine::detail::PhysicsWorld::Instance().SetBroadPhase(true); }

    engine::Vector3 NextPoint() { return points[next++ % points.size()]; }

    // Moves the same 1% of the colliders each frame, as walkers: 0.08 a frame (5 units a second
    // at 60 frames a second), 40 frames one way and 40 back.
    void MoveSome()
    {
        const size_t moving = transforms.size() / 100;
        const float step = (frame++ / 40) % 2 == 0 ? 0.08f : -0.08f;
        for (size_t i = 0; i < moving; ++i) {
            engine::Transform& moved = *transforms[i * 97 % transforms.size()];
            moved.SetLocalPosition(moved.localPosition() + engine::Vector3 { step, 0.0f, step });
        }
    }

    engine::Player player;
    int count;
    std::vector<engine::Transform*> transforms;
    std::vector<engine::Vector3> points;
    size_t next = 0;
    size_t frame = 0;
};

void Broad(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({ "colliders", "broad" });
    for (int count : { 10000, 100000 }) {
        bench->Args({ count, 1 });
        bench->Args({ count, 0 });
    }
    bench->Unit(benchmark::kMicrosecond);
}

// A ground probe: straight down from 100 above a point, every hit.
void BM_RaycastAllDown(benchmark::State& state)
{
    Bench bench(state);
    size_t hits = 0;
    for (auto _ : state) {
        hits += engine::Physics::RaycastAll(bench.NextPoint(), engine::Vector3::down()).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits_per_query"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAllDown)->Apply(Broad)->Args({ 100, 1 })->Args({ 1000, 1 });

void BM_RaycastAllDownMoving(benchmark::State& state)
{
    Bench bench(state);
    size_t hits = 0;
    for (auto _ : state) {
        bench.MoveSome();
        hits += engine::Physics::RaycastAll(bench.NextPoint(), engine::Vector3::down()).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits_per_query"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAllDownMoving)->Apply(Broad);

// A click: a long slanted ray across the map, nearest hit only.
void BM_RaycastClick(benchmark::State& state)
{
    Bench bench(state);
    for (auto _ : state) {
        const engine::Vector3 from = bench.NextPoint() + engine::Vector3 { 0.0f, -70.0f, 0.0f };
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(from, { 0.6f, -0.3f, 0.7f }, hit));
    }
}
BENCHMARK(BM_RaycastClick)->Args({ 10000, 1 })->Args({ 10000, 0 })->Unit(benchmark::kMicrosecond);

void BM_SphereCastDown(benchmark::State& state)
{
    Bench bench(state);
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::SphereCast(bench.NextPoint(), 0.5f, engine::Vector3::down(), hit));
    }
}
BENCHMARK(BM_SphereCastDown)->Apply(Broad);

void BM_SphereCastDownMoving(benchmark::State& state)
{
    Bench bench(state);
    for (auto _ : state) {
        bench.MoveSome();
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::SphereCast(bench.NextPoint(), 0.5f, engine::Vector3::down(), hit));
    }
}
BENCHMARK(BM_SphereCastDownMoving)->Apply(Broad);

} // namespace
