/*
 * Checks geometry that components produce while drawing (a line strip, a particle quad, text
 * glyphs, a skinned mesh) by reading pixels back from a small offscreen image. A test builds its
 * scene through the shared fixture, calls Render to step and draw one frame, then projects world
 * points with the test's camera and compares the pixels found there with an expected colour. A
 * probe is valid for the camera pose that was last rendered, so Render has to follow a camera move
 * before the next probe. Probes sit just inside and just outside an edge, which fixes the size of
 * the shape as well as its presence.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine_gl/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::test::Near;

class MadeGeometryRenderTest : public engine::test::RenderFixture {
protected:
    // The camera five units out on -x, looking along +x at the origin.
    static void LookFromTheSide(Camera& camera)
    {
        camera.transform().SetPosition({-5.0f, 0.0f, 0.0f});
        // A yaw of 90 degrees swings forward from +z onto +x; with the position set above, that
        // keeps the origin in the middle of the view.
        camera.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    }
};

const Color32 kBlack(0, 0, 0, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);

// The strip is 0.4 wide, so it reaches 0.2 to either side of its axis: the probes at y = 0.1 and
// -0.1 lie on it and the one at 0.35 lies clear of it.
TEST_F(MadeGeometryRenderTest, ALineIsAStripOfItsWidthAndColoursTurnedToTheCamera)
{
    Camera& camera = MakeCamera();
    auto& line = GameObject::Create("Line").AddComponent<engine::LineRenderer>();
    line.SetPositions({{-1.5f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}});
    line.SetStartWidth(0.4f);
    line.SetEndWidth(0.4f);
    line.SetStartColor(Color(1, 0, 0, 1));
    line.SetEndColor(Color(0, 1, 0, 1));
    Render();
    // The colour runs from red to green along the 3 units of the line. At x = -1.45 it has gone
    // 0.05 / 3 of the way, about 4 of 255 steps, hence the tolerance of 12 instead of the default
    // 3.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({-1.45f, 0.1f, 0.0f})), kRed, 12));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({1.45f, -0.1f, 0.0f})), kGreen, 12));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.35f, 0.0f})), kBlack)) << "outside its width";

    // Seen along the line's side the strip still faces the camera.
    camera.transform().SetPosition({0.0f, 5.0f, 0.0f});
    camera.transform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Render();
    // The camera now looks down -y. A strip still standing in the xy plane would be edge-on here
    // and leave z = 0.1 black; one turned to the camera covers z from -0.2 to 0.2. The test asks
    // for "not black" because the middle of the line is a mix of both end colours.
    EXPECT_FALSE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.1f})), kBlack));
}

TEST_F(MadeGeometryRenderTest, ParticlesAreQuadsOfTheirSizeFacingTheCamera)
{
    Camera& camera = MakeCamera();
    GameObject& object = GameObject::Create("Sparks");
    auto& system = object.AddComponent<engine::ParticleSystem>();
    // Emission, speed and shape are switched off so that the one particle made by Emit stays at
    // the origin, although Render also advances the system by a frame.
    system.emission().enabled = false;
    system.main().startSpeed = 0.0f;
    system.main().startSize = 1.0f;
    system.main().startColor = Color(1, 0, 0, 1);
    system.shape().enabled = false;
    object.AddComponent<engine::ParticleSystemRenderer>();
    system.Emit(1);
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})), kRed));
    // The point (0.4, 0.4) is about 0.57 from the centre: a square of size 1 covers it, a disc of
    // that diameter would not.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.4f, 0.4f, 0.0f})), kRed));
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.6f, 0.0f, 0.0f})), kBlack));

    LookFromTheSide(camera);
    Render();
    // A quad left in the xy plane would be edge-on from this side, so red at z = 0.4 shows that it
    // was turned again for this frame.
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.4f, 0.4f})), kRed)) << "turned to the new view";

    system.Clear();
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})), kBlack));
}

TEST_F(MadeGeometryRenderTest, ATextMeshInksItsGlyphsAroundItsAnchor)
{
    Camera& camera = MakeCamera();
    auto& text = GameObject::Create("Name").AddComponent<engine::TextMesh>();
    text.SetText("HHHH");
    text.SetFontSize(32);
    text.SetCharacterSize(0.03f); // about a unit high
    text.SetAnchor(engine::TextAnchor::MiddleCenter);
    text.SetColor(Color(1, 1, 0, 1));
    Render();

    // The block is centred on the origin: ink left and right of it, none beyond 2.5 units.
    const Vector3 left = camera.WorldToScreenPoint({-2.5f, -1.0f, 0.0f});
    const Vector3 right = camera.WorldToScreenPoint({2.5f, 1.0f, 0.0f});
    const Vector3 centre = camera.WorldToScreenPoint(Vector3::zero());
    int inkLeft = 0;
    int inkRight = 0;
    int inkOutside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 pixel = PixelAt(x, y);
            // Ink is yellow, with high red and no blue, on a black ground. Pixels below half red,
            // such as the faint edges of a glyph, are not counted.
            if (pixel.r < 128 || pixel.b > 64)
                continue;
            const bool inside = x >= left.x && x <= right.x && y >= left.y && y <= right.y;
            if (!inside)
                ++inkOutside;
            else if (x < centre.x)
                ++inkLeft;
            else
                ++inkRight;
        }
    }
    // A block anchored at its left or right edge would leave one of these counts near zero, so the
    // two together check the centring.
    EXPECT_GT(inkLeft, 20);
    EXPECT_GT(inkRight, 20);
    EXPECT_EQ(inkOutside, 0);
}

// The mesh is drawn with no bones set up. The first probe proves that the cube is visible, so the
// black after disabling comes from the switch and not from a misplaced probe.
TEST_F(MadeGeometryRenderTest, ASkinnedMeshRendererDrawsItsMesh)
{
    Camera& camera = MakeCamera();
    GameObject& body = GameObject::Create("Body");
    auto& skinned = body.AddComponent<engine::SkinnedMeshRenderer>();
    skinned.SetSharedMesh(engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube));
    skinned.SetSharedMaterial(MakeMaterial(Color(1, 0, 0, 1)));
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, -0.5f})), kRed));
    skinned.SetEnabled(false);
    Render();
    EXPECT_TRUE(Near(PixelAt(camera.WorldToScreenPoint({0.0f, 0.0f, -0.5f})), kBlack));
}

} // namespace
