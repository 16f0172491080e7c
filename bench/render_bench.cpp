// The demo world drawn offscreen at 1280 x 720: 10,000 cell objects (ground tiles, one mesh
// renderer each, two instancing materials) and 2,500 props of one kind sent through
// DrawMeshInstanced, drawn instanced (Arg 1) against one draw call per object (Arg 0). The time is the frame time; the
// counters give the draw calls and triangles of one frame.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr int kCellsPerSide = 100; // 10,000 cells
constexpr int kPropsPerSide = 50;  // 2,500 props

std::shared_ptr<engine::Material> Lit(engine::Color color, bool instancing = false)
{
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->SetColor(color);
    material->SetEnableInstancing(instancing);
    return material;
}

void BM_DemoWorldFrame(benchmark::State& state)
{
    const bool instanced = state.range(0) == 1;
    engine::Player player;
    auto backend = engine::gl::OffscreenBackend::Create(1280, 720);
    if (!backend) {
        state.SkipWithError("no offscreen OpenGL 3.3 context");
        return;
    }
    backend->renderer().SetInstancingEnabled(instanced);
    engine::RenderSettings::SetAmbientLight(engine::Color(0.35f, 0.35f, 0.4f, 1.0f));

    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.transform().SetPosition({50.0f, 60.0f, -20.0f});
    eye.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
    eye.AddComponent<engine::Camera>().SetFarClipPlane(400.0f);
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>().SetType(engine::LightType::Directional);

    // The cells: a flat tile each, in two colours, all sharing one mesh.
    const auto tile = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    const std::shared_ptr<engine::Material> grass[2] = {Lit({0.30f, 0.55f, 0.25f, 1.0f}, true), Lit({0.35f, 0.60f, 0.28f, 1.0f}, true)};
    for (int z = 0; z < kCellsPerSide; ++z) {
        for (int x = 0; x < kCellsPerSide; ++x) {
            engine::GameObject& cell = engine::GameObject::Create("Cell");
            cell.transform().SetPosition({static_cast<float>(x), -0.05f, static_cast<float>(z)});
            cell.transform().SetLocalScale({1.0f, 0.1f, 1.0f});
            cell.AddComponent<engine::MeshFilter>().SetSharedMesh(tile);
            cell.AddComponent<engine::MeshRenderer>().SetSharedMaterial(grass[(x + z) % 2]);
        }
    }

    // The props: one kind of tree trunk, re-sent every frame as the game does.
    const auto trunk = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cylinder);
    const auto bark = Lit({0.45f, 0.30f, 0.15f, 1.0f}, true);
    std::vector<engine::Matrix4x4> props;
    for (int z = 0; z < kPropsPerSide; ++z)
        for (int x = 0; x < kPropsPerSide; ++x)
            props.push_back(engine::Matrix4x4::TRS({x * 2.0f + 0.5f, 0.5f, z * 2.0f + 0.5f}, engine::Quaternion::identity(),
                {0.3f, 0.5f, 0.3f}));
    const engine::Subscription drawProps = player.AddHook(engine::FramePhase::Render, [&] {
        const std::span<const engine::Matrix4x4> all(props);
        for (size_t at = 0; at < all.size(); at += engine::Graphics::kMaxInstancesPerDraw) {
            const auto chunk = all.subspan(at, std::min<size_t>(engine::Graphics::kMaxInstancesPerDraw, all.size() - at));
            engine::Graphics::DrawMeshInstanced(trunk, 0, bark, chunk);
        }
    });

    for (auto _ : state) {
        player.Step(1.0f / 60.0f);
        backend->RenderFrame();
    }
    const engine::RenderStats stats = backend->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    player.scenes().UnloadAll();
}

} // namespace

BENCHMARK(BM_DemoWorldFrame)->ArgName("instanced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
