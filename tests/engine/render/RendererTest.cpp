/*
 * Checks the world bounds, visibility and level-of-detail choice of several renderer kinds. Bounds
 * are read straight after a transform or a setting changes, with no frame stepped in between, so
 * they must reflect the current state. Expected sizes build on the unit cube that the fixture
 * helper makes, scaled, turned or moved by each test. Rejected input is counted through captured
 * errors.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::LOD;
using engine::LogCapture;
using engine::LogType;
using engine::Mesh;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Renderer;
using engine::Vector3;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) { return engine::test::Near(actual, expected, 1e-4f); }

class RendererTest : public ::testing::Test {
protected:
    // The mesh sits on a filter of the same object, and the renderer takes its bounds from there.
    // The cube is 1 unit wide and centred on the object.
    MeshRenderer& MakeCube(const char* name)
    {
        auto& object = GameObject::Create(name);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
        return object.AddComponent<MeshRenderer>();
    }

    engine::Player player;
};

TEST_F(RendererTest, BoundsEncloseTheMeshUnderScaleAndRotation)
{
    auto& renderer = MakeCube("crate");
    auto& transform = renderer.transform();
    transform.SetPosition({10, 0, 0});
    transform.SetLocalScale({2, 1, 4});
    transform.SetRotation(Quaternion::Euler(0, 90, 0));

    const Bounds bounds = renderer.bounds();
    EXPECT_TRUE(Near(bounds.center, {10, 0, 0}));
    // The scaled cube measures 2 x 1 x 4 before the turn and 4 x 1 x 2 after it.
    EXPECT_TRUE(Near(bounds.size(), {4, 1, 2})) << "a quarter turn about y swaps the x and z sizes";

    transform.SetRotation(Quaternion::Euler(0, 45, 0));
    transform.SetLocalScale({1, 1, 1});
    // At 45 degrees a unit square reaches cos 45 + sin 45 = 1.41421 along both x and z.
    EXPECT_TRUE(Near(renderer.bounds().size(), {1.41421f, 1, 1.41421f}));
}

TEST_F(RendererTest, RendererWithoutAMeshHasAPointAtItsPosition)
{
    auto& object = GameObject::Create("empty");
    object.transform().SetPosition({1, 2, 3});
    auto& renderer = object.AddComponent<MeshRenderer>();
    EXPECT_TRUE(Near(renderer.bounds().center, {1, 2, 3}));
    EXPECT_TRUE(Near(renderer.bounds().size(), {0, 0, 0}));

    auto& skinned = object.AddComponent<engine::SkinnedMeshRenderer>();
    auto& bone = GameObject::Create("hips");
    bone.transform().SetPosition({0, 5, 0});
    skinned.SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    skinned.SetRootBone(&bone.transform());
    // The object itself still stands at (1, 2, 3), so this centre can only come from the bone.
    EXPECT_TRUE(Near(skinned.bounds().center, {0, 5, 0})) << "skinned bounds sit on the root bone";
}

TEST_F(RendererTest, VisibleOnlyWhenEnabledAndActive)
{
    auto& renderer = MakeCube("crate");
    EXPECT_TRUE(renderer.isVisible());
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.isVisible());
    // Enabled again first, so that the inactive object is the sole reason for the next result.
    renderer.SetEnabled(true);
    renderer.gameObject().SetActive(false);
    EXPECT_FALSE(renderer.isVisible());
}

TEST_F(RendererTest, LineBoundsFollowItsSpaceAndWidth)
{
    auto& object = GameObject::Create("outline");
    object.transform().SetPosition({0, 10, 0});
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {4, 0, 0}});
    line.SetStartWidth(0.5f);
    line.SetEndWidth(0.5f);

    // The line uses world space by default, so the object's height of 10 plays no part: the centre
    // is midway between x 0 and x 4.
    EXPECT_TRUE(Near(line.bounds().center, {2, 0, 0}));
    // Half the width, 0.25, is added on every side: 4 + 0.5 along x and 0 + 0.5 on the other axes.
    EXPECT_TRUE(Near(line.bounds().size(), {4.5f, 0.5f, 0.5f}));
    // In local space the points move with the object, which lifts the centre to y 10.
    line.SetUseWorldSpace(false);
    EXPECT_TRUE(Near(line.bounds().center, {2, 10, 0}));

    LogCapture log;
    // Two points mean indices 0 and 1, so 2 is one past the end. Reading index -1 gives zero, and
    // both calls log one error.
    line.SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line.GetPosition(-1), Vector3::zero());
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(RendererTest, LodHeightsMayRepeatButNeverRise)
{
    auto& near = MakeCube("near");
    auto& far = MakeCube("far");
    far.transform().SetPosition({0, 0, 4});
    auto& group = GameObject::Create("prop").AddComponent<engine::LODGroup>();

    LogCapture log;
    EXPECT_TRUE(group.SetLODs({LOD(0.5f, {&near}), LOD(0.5f, {&far})}));
    EXPECT_FALSE(group.SetLODs({LOD(0.3f, {&near}), LOD(0.6f, {&far})}));
    EXPECT_FALSE(group.SetLODs({LOD(1.5f, {&near})}));
    // The refused lists leave the first one in place, so there are still two levels.
    EXPECT_EQ(group.lodCount(), 2);
    EXPECT_EQ(log.Count(LogType::Error), 2u);

    // A height of 0.7 reaches the first threshold of 0.5. 0.1 lies below the last one, so nothing
    // is chosen and the result is -1.
    EXPECT_EQ(group.SelectLOD(0.7f), 0);
    EXPECT_EQ(group.SelectLOD(0.1f), -1);
    // A forced level wins over the height, which would otherwise pick 0 again.
    group.ForceLOD(1);
    EXPECT_EQ(group.SelectLOD(0.7f), 1);

    group.RecalculateBounds();
    // The near cube covers z -0.5 to 0.5 and the far one 3.5 to 4.5. The size is the longest side,
    // 5, and the reference point is the middle, z 2.
    EXPECT_FLOAT_EQ(group.size(), 5.0f) << "the two cubes span z from -0.5 to 4.5";
    EXPECT_TRUE(Near(group.localReferencePoint(), {0, 0, 2}));
}

} // namespace
