/*
 * Builds small scenes of box slabs and checks what downward probes report about them. Slab makes a
 * plain collider on a chosen layer, and GroundSlab adds the ground layer and a tile with a kind.
 * The tests then call the probe, partly through static functions and partly through the fixture's
 * service object, and compare tiles by address and heights by value. Slabs reach 10 units from the
 * centre on x and z, so points at x = 50 or 80 have nothing under them.
 */
#include "world/GroundProbe.h"
#include "world/MapCellObject.h"
#include "world/WorldLayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using world::GroundProbe;
using world::MapCellObject;
using world::WorldLayerUtility;

// A flat slab whose top is at the height, 20 units wide, around x = z = 0.
engine::GameObject& Slab(float top, int layer)
{
    engine::GameObject& object = engine::GameObject::Create("Slab");
    object.SetLayer(layer);
    // The box is 1 unit thick and centred on its object, so the centre sits half a unit below the
    // top: top 6 gives centre 5.5 and a box from 5 to 6.
    object.transform().SetPosition(Vector3(0.0f, top - 0.5f, 0.0f));
    object.AddComponent<engine::BoxCollider>().SetSize(Vector3(20.0f, 1.0f, 20.0f));
    return object;
}

MapCellObject& GroundSlab(float top, std::uint8_t kind)
{
    auto& tile = Slab(top, WorldLayerUtility::GroundLayer).AddComponent<MapCellObject>();
    tile.SetCellKind(kind);
    return tile;
}

class GroundProbeTest : public ::testing::Test {
protected:
    engine::Player player;
    world::GroundProbeService probe;
};

TEST_F(GroundProbeTest, TopmostIsTheHighestGroundHitAndOtherLayersDoNotCount)
{
    GroundSlab(0.0f, 1);
    const MapCellObject& bridge = GroundSlab(6.0f, 5);
    Slab(9.0f, 0); // a prop's roof above the bridge, not ground
    const foundation::IGroundTile* found = probe.FindTopmost(Vector3(1.0f, 0.0f, 1.0f));
    // An ASSERT, because the next check dereferences the pointer.
    ASSERT_EQ(found, &bridge);
    EXPECT_EQ(found->Kind(), 5);
    EXPECT_EQ(probe.FindTopmost(Vector3(50.0f, 0.0f, 0.0f)), nullptr) << "no ground there";
}

TEST_F(GroundProbeTest, AHighestGroundHitWithoutATileGivesNull)
{
    GroundSlab(0.0f, 1);
    // The hit at 3 is the highest and has no tile, so the answer is null; the search does not go
    // on to the tiled slab at 0.
    Slab(3.0f, WorldLayerUtility::GroundLayer); // ground without a ground piece on it
    EXPECT_EQ(GroundProbe::FindTopmost(Vector3::zero()), nullptr);
    EXPECT_EQ(GroundProbe::FindFirst(Vector3::zero()), nullptr) << "the nearest ground carries no piece either";
}

TEST_F(GroundProbeTest, SnapTakesTheNearestGroundBelowTenUnitsUpAndZeroOverNone)
{
    GroundSlab(2.0f, 1);
    Slab(4.0f, 0); // not ground
    // The ray starts 10 above the point, at 11, passes the slab at 4 because of its layer and
    // stops at 2. The point is changed in place, and x and z stay.
    Vector3 onGround(3.0f, 1.0f, -2.0f);
    GroundProbe::SnapToGround(onGround);
    EXPECT_EQ(onGround, Vector3(3.0f, 2.0f, -2.0f));

    // -9.5 + 10 = 0.5, while the slab fills 1 to 2, so nothing lies below the start and y becomes
    // 0.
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
    // From z = 2 a radius of 0.25 reaches z = 1.75 at the nearest, but a radius of 2 reaches z =
    // 0, the middle of the rock.
    EXPECT_EQ(probe.FindObstacle(Vector3(5.0f, 0.0f, 2.0f), 2.0f), &rock) << "a wider sweep meets it";
    EXPECT_EQ(probe.FindObstacle(Vector3(80.0f, 0.0f, 0.0f), 1.0f), nullptr) << "nothing at all";
}

TEST_F(GroundProbeTest, OnABridgeOverGroundSnapTakesTheDeckAndTopmostTheHighestItCanSee)
{
    GroundSlab(0.0f, 1);
    const MapCellObject& deck = GroundSlab(4.0f, 2);
    const MapCellObject& cloud = GroundSlab(150.0f, 3); // ground above the rays' start
    Slab(6.0f, WorldLayerUtility::CharacterLayer); // a character on the deck, not ground

    Vector3 onDeck(1.0f, 3.0f, 1.0f);
    GroundProbe::SnapToGround(onDeck);
    EXPECT_EQ(onDeck, Vector3(1.0f, 4.0f, 1.0f)) << "the nearer surface below the ray's start";
    // The deck fills 3 to 4, so a start at 2 has it overhead and the next surface down is the
    // ground at 0.
    Vector3 under(1.0f, -8.0f, 1.0f); // ray from 2: under the deck, onto the ground
    GroundProbe::SnapToGround(under);
    EXPECT_EQ(under.y, 0.0f);
    Vector3 deep(1.0f, -20.0f, 1.0f); // ray from -10: below every surface
    GroundProbe::SnapToGround(deep);
    EXPECT_EQ(deep, Vector3(1.0f, 0.0f, 1.0f)) << "no ground below: height 0, x and z stay";

    EXPECT_EQ(GroundProbe::FindTopmost(Vector3(1.0f, -30.0f, 1.0f)), &deck) << "the cloud lies above the ray's start";
    // FindTopmost also starts at a height relative to the point: from y = 60 the start is above
    // the cloud at 150, from y = -30 it is below it.
    EXPECT_EQ(GroundProbe::FindTopmost(Vector3(1.0f, 60.0f, 1.0f)), &cloud);
    EXPECT_EQ(GroundProbe::FindFirst(Vector3(1.0f, -30.0f, 1.0f)), &deck) << "the first ground hit going down";
}

TEST_F(GroundProbeTest, TheLayerThatCountsIsTheRigidbodysWhenTheColliderHasOne)
{
    // A raft: its body on the ground layer, its collider on a child of another layer.
    engine::GameObject& raft = engine::GameObject::Create("Raft");
    raft.SetLayer(WorldLayerUtility::GroundLayer);
    raft.AddComponent<engine::Rigidbody>();
    auto& raftCell = raft.AddComponent<MapCellObject>();
    Slab(2.0f, 0).transform().SetParent(&raft.transform());
    // A crate: its collider on the ground layer, its body on another layer.
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    crate.transform().SetPosition(Vector3(40.0f, 0.0f, 0.0f));
    crate.AddComponent<engine::Rigidbody>();
    // Passing false keeps the slab's local position, so it moves along to x = 40. Keeping its
    // world position would leave it around the origin, over the raft.
    Slab(3.0f, WorldLayerUtility::GroundLayer).transform().SetParent(&crate.transform(), false);

    Vector3 onRaft(1.0f, 0.0f, 1.0f);
    GroundProbe::SnapToGround(onRaft);
    EXPECT_EQ(onRaft.y, 2.0f);
    EXPECT_EQ(GroundProbe::FindTopmost(Vector3(1.0f, 0.0f, 1.0f)), &raftCell);
    EXPECT_EQ(probe.FindObstacle(Vector3(1.0f, 0.0f, 1.0f), 0.5f), nullptr) << "the raft is ground";

    Vector3 onCrate(40.0f, 0.0f, 0.0f);
    GroundProbe::SnapToGround(onCrate);
    EXPECT_EQ(onCrate.y, 0.0f) << "the crate's body is not on the ground layer";
    EXPECT_EQ(GroundProbe::FindTopmost(Vector3(40.0f, 0.0f, 0.0f)), nullptr);
    engine::GameObject* obstacle = probe.FindObstacle(Vector3(40.0f, 0.0f, 0.0f), 0.5f);
    ASSERT_NE(obstacle, nullptr);
    // The layer is judged by the rigidbody, yet the object handed back is the child that carries
    // the collider, not the crate.
    EXPECT_EQ(obstacle->transform().parent(), &crate.transform()) << "the collider's own object is returned";
}

} // namespace
