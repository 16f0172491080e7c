/*
 * Checks a small heightmap terrain from its samples to its collider: interpolated heights, rays,
 * sphere casts, overlaps and refused input. The fixture puts a Terrain and a TerrainCollider on
 * one object and keeps the shared TerrainData, so a test can rewrite the heights and query again.
 * Expected values follow from the grid spacing and the peak, with the terrain's corner added
 * wherever a position is in world space. Heights from SampleHeight are relative to the terrain, so
 * comparisons with hit points add the corner's y.
 */
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Terrain.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Player;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Terrain;
using engine::TerrainCollider;
using engine::TerrainData;
using engine::Vector3;
using engine::test::AddPlaced;
using engine::test::Near;

// A 3 x 3 grid over 10 x 10 units with one peak of 20 in the middle, placed at (100, 3, 100).
class TerrainTest : public ::testing::Test {
protected:
    // The resolution is set first because the 3 x 3 block has to fit the grid. Samples are
    // fractions of the size's y, so the middle one becomes 1 * 20 = 20, and they stand 10 / (3 -
    // 1) = 5 units apart. The collider is given no data of its own; the tests expect it to follow
    // the Terrain beside it.
    TerrainTest()
    {
        data->SetHeightmapResolution(3);
        data->SetSize({ 10, 20, 10 });
        const std::vector<float> heights { 0, 0, 0, 0, 1, 0, 0, 0, 0 };
        data->SetHeights(0, 0, 3, 3, heights);
        GameObject& object = GameObject::Create("terrain");
        object.transform().SetPosition(kCorner);
        terrain = &object.AddComponent<Terrain>();
        terrain->SetTerrainData(data);
        collider = &object.AddComponent<TerrainCollider>();
    }

    static constexpr Vector3 kCorner { 100, 3, 100 };
    Player player;
    // Shared with the Terrain, so later SetHeights calls change the very data it was given.
    std::shared_ptr<TerrainData> data = std::make_shared<TerrainData>();
    Terrain* terrain = nullptr;
    TerrainCollider* collider = nullptr;
};

TEST_F(TerrainTest, SamplesBilinearlyRelativeToTheTerrain)
{
    EXPECT_FLOAT_EQ(terrain->SampleHeight(kCorner + Vector3 { 5, 0, 5 }), 20.0f);
    // Halfway across a patch in both directions only the peak corner adds height: 0.5 * 0.5 * 20 =
    // 5.
    EXPECT_FLOAT_EQ(terrain->SampleHeight(kCorner + Vector3 { 2.5f, 0, 2.5f }), 5.0f);
    EXPECT_FLOAT_EQ(terrain->SampleHeight(kCorner + Vector3 { 5, 0, 7.5f }), 10.0f);
    EXPECT_FLOAT_EQ(terrain->SampleHeight(kCorner + Vector3 { 5, 0, -40 }), 0.0f) << "outside: the nearest edge";
    EXPECT_FLOAT_EQ(data->GetHeight(1, 1), 20.0f);
    EXPECT_EQ(Terrain::activeTerrain(), terrain);
}

// On this patch the height is 20 * (x / 5) * (z / 5), so at 2.5 both slopes are 20 / 5 * 0.5 = 2.
// The normal (-2, 1, -2) has length 3, hence the division.
TEST_F(TerrainTest, VerticalRayMeetsTheSurface)
{
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kCorner + Vector3 { 2.5f, 50, 2.5f }, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_TRUE(Near(hit.point, kCorner + Vector3 { 2.5f, 5, 2.5f }, 1e-4f));
    EXPECT_NEAR(hit.distance, 45.0f, 1e-4f);
    // Slopes of 2 in x and z where the patch rises towards the peak.
    EXPECT_TRUE(Near(hit.normal, Vector3 { -2, 1, -2 } / 3.0f, 1e-5f));
}

// Origins and targets pair up by index. The targets lie at world y 0, below the terrain's base at
// 3, so each ray has to cross the surface on its way.
TEST_F(TerrainTest, SlantedRaysStopOnTheSurfaceAtTheFirstCrossing)
{
    const Vector3 origins[] = { { 90, 40, 95 }, { 115, 12, 101 }, { 104, 30, 118 }, { 99, 8, 99 } };
    const Vector3 targets[] = { { 107, 0, 106 }, { 100, 0, 109 }, { 103, 0, 100.5f }, { 110, 0, 110 } };
    for (size_t i = 0; i < std::size(origins); ++i) {
        SCOPED_TRACE(i);
        const Vector3 direction = (targets[i] - origins[i]).normalized();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origins[i], direction, hit));
        EXPECT_NEAR(hit.point.y, kCorner.y + terrain->SampleHeight(hit.point), 1e-3f);
        // Every point before the hit is above the surface.
        for (float t = 0; t < hit.distance; t += 0.05f) {
            const Vector3 point = origins[i] + direction * t;
            // Outside the grid SampleHeight returns the nearest edge, so this also holds before a
            // ray arrives over the terrain. The 1e-3 absorbs rounding close to the hit.
            EXPECT_GE(point.y + 1e-3f, kCorner.y + terrain->SampleHeight(point)) << t;
        }
    }
}

TEST_F(TerrainTest, RaysFromBelowOrOutsideMissIt)
{
    EXPECT_FALSE(Physics::Raycast(kCorner + Vector3 { 5, 10, 5 }, Vector3::up())) << "starts under the peak";
    // The start is 10 up under a peak of 20, so the surface is above and a downward ray finds
    // nothing beneath it.
    EXPECT_FALSE(Physics::Raycast(kCorner + Vector3 { 5, 10, 5 }, Vector3::down()));
    EXPECT_FALSE(Physics::Raycast(kCorner + Vector3 { 11, 50, 5 }, Vector3::down()));
    // From 50 down to the peak at 20 is exactly 30, so 29 falls short and 30 just reaches.
    EXPECT_FALSE(Physics::Raycast(kCorner + Vector3 { 5, 50, 5 }, Vector3::down(), 29.0f));
    EXPECT_TRUE(Physics::Raycast(kCorner + Vector3 { 5, 50, 5 }, Vector3::down(), 30.0f));
}

TEST_F(TerrainTest, NewHeightsReachTheCollider)
{
    // Queries once with the old peak, so the second ray would expose a collider that kept the
    // earlier heights.
    ASSERT_TRUE(Physics::Raycast(kCorner + Vector3 { 5, 50, 5 }, Vector3::down()));
    const std::vector<float> flat(9, 0.5f);
    data->SetHeights(0, 0, 3, 3, flat);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kCorner + Vector3 { 5, 50, 5 }, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, kCorner.y + 10, 1e-4f);
}

TEST_F(TerrainTest, SphereCastLandsOnTheSlopeAndMeetsPropsFirst)
{
    // Flat ground at height 10 makes the expected contact plain.
    const std::vector<float> flat(9, 0.5f);
    data->SetHeights(0, 0, 3, 3, flat);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(kCorner + Vector3 { 4, 100, 6 }, 1.0f, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, collider);
    // The centre stops one radius above the ground, so the radius is taken off the travel as well.
    EXPECT_NEAR(hit.distance, 100 - 10 - 1, 0.01f);
    EXPECT_NEAR(hit.point.y, kCorner.y + 10, 0.01f);
    EXPECT_TRUE(Near(hit.normal, Vector3::up(), 1e-4f));

    // A prop standing on the ground is met before the ground.
    auto& prop = AddPlaced<BoxCollider>("prop", { kCorner + Vector3 { 5, 11, 5 } });
    // The prop's top at 11.5 stands above the ground at 10, so the falling sphere touches it
    // first.
    ASSERT_TRUE(Physics::SphereCast(kCorner + Vector3 { 4.5f, 100, 5 }, 1.0f, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, &prop);
    // The sphere's lowest point is 9.5, half a unit into the ground; on the next line it is 10.5
    // and clear.
    EXPECT_TRUE(Physics::OverlapSphere(kCorner + Vector3 { 2, 10.5f, 2 }, 1.0f) == std::vector<engine::Collider*> { collider });
    EXPECT_TRUE(Physics::OverlapSphere(kCorner + Vector3 { 2, 11.5f, 2 }, 1.0f).empty());
    // The whole box is below the surface, yet it counts: overlaps treat the terrain as solid
    // beneath its surface, although rays starting there miss it.
    EXPECT_EQ(Physics::OverlapBox(kCorner + Vector3 { 2, -30, 2 }, Vector3::one()).size(), 1u) << "deep under the ground";
}

TEST_F(TerrainTest, PeakPokingIntoALargeSphereIsFound)
{
    // The peak at the middle sample rises into a sphere whose lower surface stays above the
    // patches around it.
    EXPECT_EQ(Physics::OverlapSphere(kCorner + Vector3 { 5, 23, 5 }, 4.0f).size(), 1u);
    // The lowest point is 24.1 - 4 = 20.1, just above the peak at 20; the sphere before it reached
    // down to 19.
    EXPECT_TRUE(Physics::OverlapSphere(kCorner + Vector3 { 5, 24.1f, 5 }, 4.0f).empty());
}

TEST(TerrainDataTest, RejectsBadInput)
{
    engine::LogCapture log;
    TerrainData data;
    data.SetHeightmapResolution(5);
    const std::vector<float> values { 2.0f, -1.0f, std::nanf(""), 0.25f };
    // Starting at 3, two samples end exactly at the grid's edge of 5, so the block is accepted.
    data.SetHeights(3, 3, 2, 2, values);
    EXPECT_EQ(data.GetHeights(3, 3, 2, 2), (std::vector<float> { 1.0f, 0.0f, 0.0f, 0.25f })) << "clamped to 0..1";
    // Out-of-range and NaN samples are corrected silently; errors are kept for calls that are
    // wrong as a whole.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    // Four bad calls, one error each: a block reaching 4 + 2 = 6 on a grid of 5, four values where
    // 3 * 1 are needed, a zero width, and a resolution of 1, which becomes 2.
    data.SetHeights(4, 4, 2, 2, values);
    data.SetHeights(0, 0, 3, 1, values);
    data.SetSize({ 0, 1, 1 });
    data.SetHeightmapResolution(1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
    EXPECT_EQ(data.heightmapResolution(), 2);
    EXPECT_TRUE(Near(data.size(), { 1000, 600, 1000 }));
}

} // namespace
