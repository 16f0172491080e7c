// Scene queries against a world of 10,000 colliders: boxes, spheres and capsules on a 100 x 100
// grid 4 units apart, the shape of a loaded map's props. Reported per query.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kSide = 100;
constexpr float kSpacing = 4.0f;

std::vector<engine::Transform*> BuildWorld(int count)
{
    std::vector<engine::Transform*> transforms;
    engine::GameObject& root = engine::GameObject::Create("world");
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create("prop", &root.transform());
        object.transform().SetLocalPosition({ (i % kSide) * kSpacing, 0.0f, (i / kSide) * kSpacing });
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

std::vector<engine::Vector3> ProbePoints()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.0f, kSide * kSpacing);
    std::vector<engine::Vector3> points(256);
    for (auto& point : points)
        point = { across(random), 100.0f, across(random) };
    return points;
}

// A ground probe: straight down from 100 above a point, every hit.
void BM_RaycastAllDown(benchmark::State& state)
{
    engine::Player player;
    BuildWorld(static_cast<int>(state.range(0)));
    const auto points = ProbePoints();
    size_t next = 0;
    size_t hits = 0;
    for (auto _ : state) {
        hits += engine::Physics::RaycastAll(points[next++ % points.size()], engine::Vector3::down()).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits_per_query"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAllDown)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A click: a long slanted ray across the map, nearest hit only.
void BM_RaycastClick(benchmark::State& state)
{
    engine::Player player;
    BuildWorld(static_cast<int>(state.range(0)));
    const auto points = ProbePoints();
    size_t next = 0;
    for (auto _ : state) {
        const engine::Vector3 from = points[next++ % points.size()] + engine::Vector3 { 0.0f, -70.0f, 0.0f };
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(from, { 0.6f, -0.3f, 0.7f }, hit));
    }
}
BENCHMARK(BM_RaycastClick)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame in which 100 props moved before the probe: the moved shapes are rebuilt.
void BM_RaycastAllAfterMoves(benchmark::State& state)
{
    engine::Player player;
    const auto transforms = BuildWorld(static_cast<int>(state.range(0)));
    const auto points = ProbePoints();
    size_t next = 0;
    float offset = 0.0f;
    for (auto _ : state) {
        offset = offset > 0.5f ? 0.0f : offset + 0.01f;
        for (size_t i = 0; i < 100; ++i) {
            engine::Transform& moved = *transforms[(next * 100 + i * 97) % transforms.size()];
            moved.SetLocalPosition(moved.localPosition() + engine::Vector3 { offset, 0.0f, 0.0f });
        }
        benchmark::DoNotOptimize(engine::Physics::RaycastAll(points[next++ % points.size()], engine::Vector3::down()));
    }
}
BENCHMARK(BM_RaycastAllAfterMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SphereCastDown(benchmark::State& state)
{
    engine::Player player;
    BuildWorld(static_cast<int>(state.range(0)));
    const auto points = ProbePoints();
    size_t next = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::SphereCast(points[next++ % points.size()], 0.5f, engine::Vector3::down(), hit));
    }
}
BENCHMARK(BM_SphereCastDown)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
