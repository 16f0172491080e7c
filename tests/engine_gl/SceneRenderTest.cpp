/*
 * Checks how whole scenes are drawn: depth and layer visibility, transparency, several cameras,
 * lighting, instancing, sprites, detail levels and mesh uploads. Tests place shapes through the
 * shared fixture, render a frame and probe pixels at points projected by the camera; those about
 * batching and uploads also read the counters of the backend and its renderer. Several tests
 * render once to prove a starting state, change one setting and render again, so the difference
 * can be put down to that setting. Expected colours follow from the material, light and blend
 * values set in the test.
 */
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/content/Sprite.h"
#include "engine/content/Texture2D.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/engine_gl/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Camera;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Light;
using engine::LightType;
using engine::Matrix4x4;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::RenderSettings;
using engine::Vector3;
using engine::test::Near;

class SceneRenderTest : public engine::test::RenderFixture { };

const Color32 kBlack(0, 0, 0, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);

TEST_F(SceneRenderTest, CubeLandsWhereTheCameraProjectsIt)
{
    Camera& camera = MakeCamera();
    MakeShape(PrimitiveType::Cube, Vector3::zero(), MakeMaterial(Color(1, 0, 0, 1)));
    // A larger green cube behind the red one: hidden where the red one stands in front.
    MakeShape(PrimitiveType::Cube, {0.0f, 0.0f, 4.0f}, MakeMaterial(Color(0, 1, 0, 1)), {4.0f, 4.0f, 1.0f});
    Render();

    // The near face spans x and y from -0.5 to 0.5 at z = -0.5.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, -0.5f})), kRed));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.45f, 0.45f, -0.5f})), kRed));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({-0.45f, -0.45f, -0.5f})), kRed));
    // Just past the red edge at 0.5. Seen from z = -5, the ray through x = 0.6 at depth 4.5
    // reaches x = 0.6 * 8.5 / 4.5, about 1.13, at the front of the green cube, which extends to 2.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.6f, 0.0f, -0.5f})), kGreen));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, -0.6f, -0.5f})), kGreen));
    EXPECT_TRUE(Near(PixelAt(2, 2), kBlack));
    EXPECT_GE(backend->lastFrameStats().drawCalls, 2);
}

TEST_F(SceneRenderTest, CullingMaskHidesALayer)
{
    Camera& camera = MakeCamera();
    GameObject& hidden = MakeShape(PrimitiveType::Cube, Vector3::zero(), MakeMaterial(Color(1, 0, 0, 1)));
    hidden.SetLayer(8);
    Render();
    // The camera does not move in this test, so the same screen point serves both frames.
    const Vector3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, -0.5f});
    ASSERT_TRUE(Near(PixelAt(centre), kRed));

    // Clears bit 8, the cube's layer, and leaves all other layers visible.
    camera.SetCullingMask(~(1 << 8));
    Render();
    EXPECT_TRUE(Near(PixelAt(centre), kBlack));
}

TEST_F(SceneRenderTest, TransparentQuadBlendsOverOpaqueOne)
{
    Camera& camera = MakeCamera();
    auto glass = MakeMaterial(Color(1, 1, 1, 0.5f));
    // Draw order decides the result: the glass has to find the blue quad already in the image to
    // blend with it, although it was created earlier.
    glass->SetRenderQueue(engine::Shader::kTransparentQueue);
    // Made first, so that only the render queue puts it after the opaque quad behind it.
    MakeShape(PrimitiveType::Quad, Vector3::zero(), glass);
    MakeShape(PrimitiveType::Quad, {0.0f, 0.0f, 1.0f}, MakeMaterial(Color(0, 0, 1, 1)), {3.0f, 3.0f, 1.0f});
    Render();

    // Half white over blue gives 0.5 * 255 + 0.5 * 0, about 128, in red and green, and 0.5 * 255 +
    // 0.5 * 255 = 255 in blue.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})), Color32(128, 128, 255, 255), 4));
    // The ray to x = 1 at z = 1 crosses the plane of the glass at x = 5 / 6, past its edge at 0.5,
    // so the blue quad, 1.5 to either side, is seen unblended.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1.0f, 0.0f, 1.0f})), Color32(0, 0, 255, 255)));
}

TEST_F(SceneRenderTest, CamerasDrawInDepthOrderWithTheirClearFlags)
{
    Camera& back = MakeCamera();
    back.SetDepth(0.0f);
    back.SetBackgroundColor(Color(0, 1, 0, 1));
    // Drawn later: clears only depth, over the right half of the screen.
    Camera& front = MakeCamera();
    front.SetDepth(1.0f);
    // MakeCamera gave this camera a black background. Were it to clear colour too, the right half
    // would turn black instead of keeping the green of the first camera.
    front.SetClearFlags(engine::CameraClearFlags::Depth);
    front.SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    MakeShape(PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, MakeMaterial(Color(1, 0, 0, 1)));
    Render();

    EXPECT_TRUE(Near(PixelAt(2, kHeight / 2), kGreen));
    EXPECT_TRUE(Near(PixelAt(kWidth - 3, kHeight / 2), kGreen));
    // The front camera's own view of the cube, in its half.
    EXPECT_TRUE(Near(PixelAt(front.WorldToScreenPoint({0.0f, 0.0f, -0.5f})), kRed));
}

TEST_F(SceneRenderTest, LitFaceFollowsTheSunAndTheAmbient)
{
    Camera& camera = MakeCamera();
    // The values are chosen to add up: ambient 0.2 plus sun 0.8 is 1.0, or 255, on a white face
    // that the light meets head-on; ambient alone is 0.2 * 255 = 51.
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.0f));
    GameObject& sun = GameObject::Create("Sun");
    Light& light = sun.AddComponent<Light>();
    light.SetType(LightType::Directional);
    light.SetColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
    // Shining along +z, straight onto the face the camera sees.
    MakeShape(PrimitiveType::Cube, Vector3::zero(), MakeMaterial(Color(1, 1, 1, 1), "Standard"));
    const Vector3 face = camera.WorldToScreenPoint({0.0f, 0.0f, -0.5f});
    Render();
    EXPECT_TRUE(Near(PixelAt(face), Color32(255, 255, 255, 255)));

    // From behind, only the ambient light reaches the face.
    sun.transform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Render();
    EXPECT_TRUE(Near(PixelAt(face), Color32(51, 51, 51, 255)));
}

TEST_F(SceneRenderTest, InstancedDrawIsOneDrawCall)
{
    // Ten units back, so that the whole row, with centres from -3 to 3, fits in the view.
    Camera& camera = MakeCamera({0.0f, 0.0f, -10.0f});
    auto material = MakeMaterial(Color(1, 0, 0, 1));
    material->SetEnableInstancing(true);
    const auto mesh = engine::Mesh::CreatePrimitive(PrimitiveType::Cube);
    std::vector<Matrix4x4> matrices;
    for (int i = 0; i < 5; ++i)
        matrices.push_back(Matrix4x4::Translate({static_cast<float>(i - 2) * 1.5f, 0.0f, 0.0f}));
    // The hook queues the draw again in every frame. It captures by reference, so mesh, material
    // and matrices are declared before the subscription and outlive it.
    const engine::Subscription drawing = player.AddHook(engine::FramePhase::Render, [&] { engine::Graphics::DrawMeshInstanced(mesh, 0, material, matrices); });
    Render();

    // Five matrices, one call: the count covers the whole frame, in which nothing else is drawn.
    EXPECT_EQ(backend->lastFrameStats().drawCalls, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({static_cast<float>(i - 2) * 1.5f, 0.0f, -0.5f})), kRed)) << i;
    // The middle of a gap: the cube at 0 ends at x = 0.5 and the one at 1.5 begins at 1.0. Black
    // here shows separate cubes rather than one wide shape.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.75f, 0.0f, -0.5f})), kBlack));

    // With instancing off the same request falls back to one call per matrix.
    backend->renderer().SetInstancingEnabled(false);
    Render();
    EXPECT_EQ(backend->lastFrameStats().drawCalls, 5);
}

TEST_F(SceneRenderTest, RenderersOfOneInstancingMaterialDrawAtOnce)
{
    Camera& camera = MakeCamera({0.0f, 0.0f, -10.0f});
    auto shared = MakeMaterial(Color(1, 0, 0, 1));
    shared->SetEnableInstancing(true);
    const auto mesh = engine::Mesh::CreatePrimitive(PrimitiveType::Cube);
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        GameObject& cube = MakeShape(PrimitiveType::Cube, {x, 0.0f, 0.0f}, shared);
        // MakeShape gave each cube a mesh of its own. Giving them this one makes mesh and material
        // the same for all three, so they can be drawn together.
        cube.GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    }
    MakeShape(PrimitiveType::Cube, {0.0f, 2.0f, 0.0f}, MakeMaterial(Color(0, 1, 0, 1)));
    Render();
    // One call for the three red cubes and one for the green cube with its own material; without
    // instancing, below, it is 3 + 1 = 4.
    EXPECT_EQ(backend->lastFrameStats().drawCalls, 2);
    for (float x : {-2.0f, 0.0f, 2.0f})
        EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({x, 0.0f, -0.5f})), kRed)) << x;
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 2.0f, -0.5f})), kGreen));

    backend->renderer().SetInstancingEnabled(false);
    Render();
    EXPECT_EQ(backend->lastFrameStats().drawCalls, 4);
}

TEST_F(SceneRenderTest, SpriteDrawsItsTextureTintedFromEitherSide)
{
    Camera& camera = MakeCamera();
    // A white texture leaves the tint as the sole source of colour, so a red pixel proves that the
    // renderer's colour was applied.
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            texture->SetPixel(x, y, Color(1, 1, 1, 1));
    texture->Apply();
    // 2 pixels at 2 pixels per unit: one unit square around its centre.
    auto sprite = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 2.0f);
    GameObject& object = GameObject::Create("Sprite");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetColor(Color(1, 0, 0, 1));
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})), kRed));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.4f, 0.4f, 0.0f})), kRed));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.6f, 0.0f, 0.0f})), kBlack));

    // Mirroring in x turns the winding of a quad round. The centre has to stay red, where a
    // renderer that dropped back faces would leave it black.
    renderer.SetFlipX(true);
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})), kRed));
}

// Both cubes fill the same space and differ in colour, so the pixel in the middle tells which
// level was chosen.
TEST_F(SceneRenderTest, LodGroupShowsTheLevelItsScreenHeightSelects)
{
    Camera& camera = MakeCamera();
    GameObject& group = GameObject::Create("Group");
    GameObject& fine = MakeShape(PrimitiveType::Cube, Vector3::zero(), MakeMaterial(Color(1, 0, 0, 1)));
    GameObject& coarse = MakeShape(PrimitiveType::Cube, Vector3::zero(), MakeMaterial(Color(0, 1, 0, 1)));
    auto& lod = group.AddComponent<engine::LODGroup>();
    // The levels run from the highest threshold down: the fine cube from half of the view's height
    // upwards, the coarse one below that, down to a hundredth.
    ASSERT_TRUE(lod.SetLODs({engine::LOD(0.5f, {engine::Ref<engine::Renderer>(fine.GetComponent<engine::MeshRenderer>())}),
        engine::LOD(0.01f, {engine::Ref<engine::Renderer>(coarse.GetComponent<engine::MeshRenderer>())})}));
    // Five units away a unit-sized group fills about a sixth of the view's height: the coarse level.
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, -0.5f})), kGreen));

    // Moving from 5 to 1.5 units enlarges the group by 5 / 1.5, from about a sixth of the view's
    // height to more than half, which passes the threshold of the fine level.
    camera.transform().SetPosition({0.0f, 0.0f, -1.5f});
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, -0.5f})), kRed));
}

TEST_F(SceneRenderTest, MeshUploadsOnceAndAgainAfterAnEdit)
{
    // No pixel is probed here, but a camera is needed for the cube to be drawn and its mesh
    // uploaded.
    MakeCamera();
    GameObject& cube = MakeShape(PrimitiveType::Cube, Vector3::zero(), MakeMaterial(Color(1, 0, 0, 1)));
    Render();
    Render();
    // Two frames and one upload: the second frame reuses the buffers of the first.
    EXPECT_EQ(backend->renderer().resources().meshUploads(), 1);

    // This is the mesh the renderer draws, not a copy, so the edit has to be noticed at the next
    // frame. The counter adds up over the test, hence 2 and not 1.
    auto& mesh = cube.GetComponent<engine::MeshFilter>()->sharedMesh();
    mesh->RecalculateNormals();
    Render();
    EXPECT_EQ(backend->renderer().resources().meshUploads(), 2);
}

} // namespace
