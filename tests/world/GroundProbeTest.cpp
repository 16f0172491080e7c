#include "world/GroundProbe.h"
#include "world/GroundTile.h"
#include "world/WorldLayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using world::GroundProbe;
using world::GroundTile;
using world::WorldLayerUtility;

// A flat slab whose top is at the height, 20 units wide, around x = z = 0.
engine::GameObject& Slab(float top, int layer)
{
    engine::GameObject& object = engine::GameObject::Create("Slab");
    object.SetLayer(layer);
    object.transform().SetPosition(Vector3(0.0f, top - 0.5f, 0.0f));
    object.AddComponent<engine::BoxCollider>().SetSize(Vector3(20.0f, 1.0f, 20.0f));
    return object;
}

GroundTile& GroundSlab(float top, int kind)
{
    auto& tile = Slab(top, WorldLayerUtility::GroundLayer).AddComponent<GroundTile>();
    tile.SetKind(kind);
    return tile;
}

class GroundProbeTest : public ::testing::Test {
protected:
    engine::Player player;
    GroundProbe probe;
};

TEST_F(GroundProbeTest, TopmostIsTheHighestGroundHitAndOtherLayersDoNotCount)
{
    GroundSlab(0.0f, 1);
    const GroundTile& bridge = GroundSlab(6.0f, 5);
    Slab(9.0f, 0); // a prop's roof above the bridge, not ground
    const foundation::IGroundTile* found = probe.FindTopmost(Vector3(1.0f, 0.0f, 1.0f));
    ASSERT_EQ(found, &bridge);
    EXPECT_EQ(found->Kind(), 5);
    EXPECT_EQ(probe.FindTopmost(Vector3(50.0f, 0.0f, 0.0f)), nullptr) << "no ground there";
}

TEST_F(GroundProbeTest, AHighestGroundHitWithoutATileGivesNull)
{
    GroundSlab(0.0f, 1);
    Slab(3.0f, WorldLayerUtility::GroundLayer); // ground without a ground piece on it
    EXPECT_EQ(GroundProbe::FindTopmostTile(Vector3::zero()), nullptr);
    EXPECT_EQ(GroundProbe::FindFirst(Vector3::zero()), nullptr) << "the nearest ground carries no piece either";
}

TEST_F(GroundProbeTest, SnapTakesTheNearestGroundBelowTenUnitsUpAndZeroOverNone)
{
    GroundSlab(2.0f, 1);
    Slab(4.0f, 0); // not ground
    Vector3 onGround(3.0f, 1.0f, -2.0f);
    GroundProbe::SnapToGround(onGround);
    EXPECT_EQ(onGround, Vector3(3.0f, 2.0f, -2.0f));

    Vector3 tooDeep(3.0f, -9.5f, -2.0f); // the ray starts below the slab
    GroundProbe::SnapToGround(tooDeep);
    EXPECT_EQ(tooDeep.y, 0.0f);
}

TEST_F(GroundProbeTest, ObstacleIsWhatTheSphereMeetsFirstUnlessThatIsTheGround)
{
    GroundSlab(0.0f, 1);
    engine::GameObject& rock = engine::GameObject::Create("Rock");
    rock.transform().SetPosition(Vector3(5.0f, 0.5f, 0.0f));
    rock.AddComponent<engine::BoxCollider>();
    EXPECT_EQ(probe.FindObstacle(Vector3(5.0f, 0.0f, 0.0f), 0.25f), &rock);
    EXPECT_EQ(probe.FindObstacle(Vector3(5.0f, 0.0f, 2.0f), 0.25f), nullptr) << "beside the rock: the ground";
    EXPECT_EQ(probe.FindObstacle(Vector3(5.0f, 0.0f, 2.0f), 2.0f), &rock) << "a wider sweep meets it";
    EXPECT_EQ(probe.FindObstacle(Vector3(80.0f, 0.0f, 0.0f), 1.0f), nullptr) << "nothing at all";
}

} // namespace
