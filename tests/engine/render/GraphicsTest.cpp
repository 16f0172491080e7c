/*
 * Queues instanced draws through static Graphics calls and reads back the list they fill. That
 * list outlives a single test, so the fixture empties it before and after each one. A refused call
 * has to return false, log one error and add nothing. Stepping the player starts a new frame,
 * which drops whatever was queued since the last step.
 */
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

using engine::Graphics;
using engine::LogCapture;
using engine::LogType;
using engine::Matrix4x4;

class GraphicsTest : public ::testing::Test {
public:
    // Members are initialised before this body runs, so the material exists by the time instancing
    // is switched on. Draws with a material that lacks it are refused.
    GraphicsTest()
    {
        Graphics::ClearDrawList();
        material->SetEnableInstancing(true);
    }
    ~GraphicsTest() override { Graphics::ClearDrawList(); }

    engine::Player player;
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    std::vector<Matrix4x4> matrices = std::vector<Matrix4x4>(1024, Matrix4x4::identity());
};

TEST_F(GraphicsTest, DrawTakesAtMost1023Instances)
{
    LogCapture log;
    EXPECT_TRUE(Graphics::DrawMeshInstanced(mesh, 0, material, matrices, 1023));
    EXPECT_FALSE(Graphics::DrawMeshInstanced(mesh, 0, material, matrices, 1024));
    // With no count given, all the matrices are taken, and 1024 is one over the limit.
    EXPECT_FALSE(Graphics::DrawMeshInstanced(mesh, 0, material, matrices)) << "all 1024 matrices";
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    ASSERT_EQ(Graphics::instancedDraws().size(), 1u);
    EXPECT_EQ(Graphics::instancedDraws()[0].matrices.size(), 1023u);
}

TEST_F(GraphicsTest, BadDrawsAreRefused)
{
    struct Case {
        const char* why;
        bool (*draw)(GraphicsTest&);
    };
    const Case cases[] = {
        {"more instances than matrices",
            [](GraphicsTest& t) { return Graphics::DrawMeshInstanced(t.mesh, 0, t.material, std::span(t.matrices).first(3), 4); }},
        {"a sub-mesh the mesh lacks", [](GraphicsTest& t) { return Graphics::DrawMeshInstanced(t.mesh, 1, t.material, t.matrices, 1); }},
        {"no mesh", [](GraphicsTest& t) { return Graphics::DrawMeshInstanced(nullptr, 0, t.material, t.matrices, 1); }},
        {"layer 32", [](GraphicsTest& t) {
             return Graphics::DrawMeshInstanced(t.mesh, 0, t.material, t.matrices, 1, nullptr,
                 engine::ShadowCastingMode::Off, true, 32);
         }},
        {"a material without instancing", [](GraphicsTest& t) {
             // This changes the material that the other cases use too, so it has to stay the last
             // case. Placed earlier, the cases after it could be refused for missing instancing
             // instead of their own reason.
             t.material->SetEnableInstancing(false);
             return Graphics::DrawMeshInstanced(t.mesh, 0, t.material, t.matrices, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case keeps the expected count at 1 instead of letting it grow.
        LogCapture log;
        EXPECT_FALSE(c.draw(*this));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
    }
    EXPECT_TRUE(Graphics::instancedDraws().empty());
}

TEST_F(GraphicsTest, DrawListHoldsOneFrame)
{
    player.Step(0.02f);
    Graphics::DrawMeshInstanced(mesh, 0, material, matrices, 10);
    EXPECT_EQ(Graphics::instancedDraws().size(), 1u);
    player.Step(0.02f);
    EXPECT_TRUE(Graphics::instancedDraws().empty()) << "a new frame starts with an empty list";
}

} // namespace
