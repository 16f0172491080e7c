/*
 * Checks the path of a placed object: a record such as "k12" is queued, its tail becomes the
 * variant, the pool or the content supplies the object, the ground is tested for obstacles, and
 * the map files it under a key made from x and z. Removal, pruning and a blocked spot send the
 * object back to the pool, where the next placement of that variant finds it. The first tests take
 * the pool, the position key and the name parser alone; the fixture further down joins them in a
 * map with a fake world.
 */
#include "foundation/placement/GridPlacementMap.h"
#include "foundation/placement/PooledObjectStore.h"
#include "foundation/placement/PositionKey.h"
#include "foundation/placement/TextConstantsPlacement.h"
#include "foundation/placement/WorldObjectRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "tests/support/PlacementWorldFakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using engine::LogType;
using engine::Vector3;
using support::FakePlacedObject;
using support::PlacementWorld;

// Makes an object that neither pool nor map knows yet. The key is set by hand because Release
// files an item under the key it carries.
FakePlacedObject& MakeLoose(int poolKey)
{
    auto& object = engine::GameObject::Create("loose").AddComponent<FakePlacedObject>();
    object.SetPoolKey(poolKey);
    return object;
}

// Asking for a key is what creates its stack, even though the answer is null. Release relies on
// that: after Get(4) an item with key 4 goes in without an error.
TEST(PooledObjectStore, NewKeyGivesNullAndAnEmptyStackThatTakesAReleasedItem)
{
    engine::Player player;
    support::FakeStore pool;
    EXPECT_EQ(pool.Get(4), nullptr);
    EXPECT_TRUE(pool.HasStack(4));
    // Looking does not create a stack; only key 4 was asked for.
    EXPECT_FALSE(pool.HasStack(5));

    auto& item = MakeLoose(4);
    engine::LogCapture log;
    pool.Release(item);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(item.resets, 1);
    EXPECT_FALSE(item.gameObject().activeSelf()) << "its own reset deactivates it";
    EXPECT_EQ(pool.IdleItems(), std::vector<FakePlacedObject*> { &item });
}

TEST(PooledObjectStore, ReusesByKeyLastReleasedFirstAndActivates)
{
    engine::Player player;
    support::FakeStore pool;
    (void)pool.Get(1);
    (void)pool.Get(2);
    auto& first = MakeLoose(1);
    auto& second = MakeLoose(1);
    auto& other = MakeLoose(2);
    pool.Release(first);
    pool.Release(second);
    pool.Release(other);
    // Within a key the last released comes first, so key 1 lists second before first; key 2's
    // object follows.
    EXPECT_EQ(pool.IdleItems(), (std::vector<FakePlacedObject*> { &second, &first, &other }));

    EXPECT_EQ(pool.Get(1), &second);
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_EQ(pool.Get(1), &first);
    EXPECT_EQ(pool.Get(1), nullptr) << "key 2's object is not handed out for key 1";
    EXPECT_EQ(pool.Get(2), &other);
}

// Stacked twice, one object would be handed to two cells. The second release must only warn: no
// further reset, and a single Get empties the stack.
TEST(PooledObjectStore, ReleasingAnIdleItemAgainDoesNotStackItTwice)
{
    engine::Player player;
    support::FakeStore pool;
    (void)pool.Get(3);
    auto& item = MakeLoose(3);
    pool.Release(item);
    // Starts after the first release, so the one warning belongs to the second.
    engine::LogCapture log;
    pool.Release(item);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_EQ(item.resets, 1);
    EXPECT_EQ(pool.Get(3), &item);
    EXPECT_EQ(pool.Get(3), nullptr);
}

TEST(PooledObjectStore, ForgetsIdleItemsTheSceneDestroyed)
{
    engine::Player player;
    support::FakeStore pool;
    (void)pool.Get(6);
    auto& survivor = MakeLoose(6);
    // Released last, so it lies on top of the stack: the pool has to pass over the destroyed
    // object to reach the survivor beneath.
    auto& doomed = MakeLoose(6);
    pool.Release(survivor);
    pool.Release(doomed);
    engine::Object::DestroyImmediate(doomed.gameObject());
    EXPECT_EQ(pool.IdleItems(), std::vector<FakePlacedObject*> { &survivor });
    EXPECT_EQ(pool.Get(6), &survivor);
}

// Without an earlier Get(9) there is no stack for the key. The release reports an error but still
// files the item, so it is not lost.
TEST(PooledObjectStore, KeyNeverAskedForIsLoggedButTheItemIsKept)
{
    engine::Player player;
    support::FakeStore pool;
    auto& item = MakeLoose(9);
    engine::LogCapture log;
    pool.Release(item);
    EXPECT_TRUE(log.Contains(LogType::Error, TextConstants::PoolKeyNeverAskedLog));
    EXPECT_EQ(pool.Get(9), &item);
}

TEST(PositionKey, SameGroundPositionSameKey)
{
    EXPECT_EQ(foundation::PositionKey::Of(1.5f, -2.0f), foundation::PositionKey::Of(1.5f, -2.0f));
    // 0.0 and -0.0 compare equal but differ in their sign bit, so a key built from the raw bits
    // has to even them out first.
    EXPECT_EQ(foundation::PositionKey::Of(0.0f, -0.0f), foundation::PositionKey::Of(-0.0f, 0.0f));
    EXPECT_NE(foundation::PositionKey::Of(1.0f, 2.0f), foundation::PositionKey::Of(2.0f, 1.0f));
    // Positions are not rounded to a grid: a thousandth of a unit already makes another key.
    EXPECT_NE(foundation::PositionKey::Of(1.0f, 2.0f), foundation::PositionKey::Of(1.0f, 2.001f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN never equals itself as a float, but the keys are integers, so NaN of either sign must
    // still lead to one key.
    EXPECT_EQ(foundation::PositionKey::Of(nan, 1.0f), foundation::PositionKey::Of(-nan, 1.0f));
}

TEST(PositionKey, EveryPositionOfADenseGridHasItsOwnKey)
{
    // Every quarter unit of a 200-unit square, and every grid cell across the whole map: a 32-bit
    // hash of texts gives sets this large colliding pairs.
    std::unordered_set<std::int64_t> fine;
    // Steps of 0.25 are exact in a float, so all 640,000 positions differ and a smaller set can
    // only mean a collision. An ideal 32-bit hash would give about 640,000² / 2^33, or 48
    // colliding pairs here, and about 116 for the million cells below.
    for (int i = -400; i < 400; ++i) {
        for (int j = -400; j < 400; ++j)
            fine.insert(foundation::PositionKey::Of(static_cast<float>(i) * 0.25f, static_cast<float>(j) * 0.25f));
    }
    EXPECT_EQ(fine.size(), 800u * 800u);
    std::unordered_set<std::int64_t> cells;
    for (int x = -500; x < 500; ++x) {
        for (int z = -500; z < 500; ++z)
            cells.insert(foundation::PositionKey::Of(static_cast<float>(x) * 5.0f, static_cast<float>(z) * 5.0f));
    }
    EXPECT_EQ(cells.size(), 1000u * 1000u);
}

// The first character is skipped whatever it is, and the rest must be digits: "w007" gives 7. A
// refused name gives no value and logs exactly one error, an accepted one logs none.
TEST(ObjectVariant, ParsesTheTailAsANumberUpTo255)
{
    struct Case {
        const char* name;
        std::optional<int> variant;
        const char* why;
    };
    const Case cases[] = {
        { "k0", 0, "lowest" },
        { "s255", 255, "highest" },
        { "w007", 7, "leading zeros" },
        { "k256", std::nullopt, "one past the highest" },
        { "kx", std::nullopt, "tail is not a number" },
        { "k", std::nullopt, "no tail" },
        { "", std::nullopt, "empty name" },
        { "k-1", std::nullopt, "signs are not digits" },
        { "k 5", std::nullopt, "blanks are not digits" },
        { "k1000", std::nullopt, "four digits" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case keeps the errors of earlier names out of the count.
        engine::LogCapture log;
        EXPECT_EQ(foundation::ObjectVariant::Parse(c.name), c.variant);
        EXPECT_EQ(log.Count(LogType::Error), c.variant ? 0u : 1u);
    }
}

// The map belongs to the world and is held by reference, so `world` has to be declared before
// `map`.
class GridPlacementMapTest : public ::testing::Test {
protected:
    GridPlacementMapTest()
    {
        // Ties the leading letter to a prefab: "k12" asks the content for "Bush" and takes 12 as
        // the variant.
        world.AddPrefab("k", "Bush");
        PlacementWorld::MakeGround(1, 0.0f, 0.0f, 100.0f);
    }

    static Vector3 At(float x, float z) { return Vector3(x, 0.0f, z); }
    // Needs the very floats used for the placement, since the key does no rounding.
    FakePlacedObject* CellAt(float x, float z) const { return map.Get(foundation::PositionKey::Of(x, z)); }

    engine::Player player;
    PlacementWorld world;
    support::FakeMap& map = world.MakeMap();
};

TEST_F(GridPlacementMapTest, SpawnsFromContentIntoTheCellOnTheGround)
{
    // Queues only; nothing is made or placed until ApplyPending.
    map.AddPending({ 3.0f, 4.0f, "k12" });
    ASSERT_EQ(map.Pending().size(), 1u);
    map.ApplyPending();

    EXPECT_TRUE(map.Pending().empty());
    FakePlacedObject* placed = CellAt(3.0f, 4.0f);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->PoolKey(), 12);
    EXPECT_TRUE(placed->injected) << "made through the container";
    EXPECT_FALSE(placed->gameObject().isPrefab());
    EXPECT_EQ(placed->transform().parent(), &world.root.transform());
    EXPECT_EQ(placed->transform().position(), Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(world.content.asked.at(0), std::make_pair(foundation::BundleKey::CellObjects, std::string("Bush")));
    // One obstacle test, made with the object's own clearance as the radius.
    EXPECT_EQ(world.ground.radii, std::vector<float> { placed->clearance });
}

// The cell is looked up before an object is fetched, so the losing record costs neither a content
// request nor a pooled object.
TEST_F(GridPlacementMapTest, FirstPlacementInACellWins)
{
    map.AddPending({ 5.0f, 5.0f, "k1" });
    map.AddPending({ 5.0f, 5.0f, "k2" });
    map.ApplyPending();
    ASSERT_NE(CellAt(5.0f, 5.0f), nullptr);
    EXPECT_EQ(CellAt(5.0f, 5.0f)->PoolKey(), 1);
    EXPECT_EQ(map.PlacedCount(), 1u);
    EXPECT_EQ(world.content.asked.size(), 1u) << "the second object is never made";

    // Same x and z at height 7: the key leaves out y, so the cell is taken and k1 stays.
    map.Place("k3", Vector3(5.0f, 7.0f, 5.0f));
    EXPECT_EQ(CellAt(5.0f, 5.0f)->PoolKey(), 1) << "the height does not make another cell";
}

TEST_F(GridPlacementMapTest, ObstacleSendsTheObjectStraightBackToThePool)
{
    PlacementWorld::MakeRock(10.0f, 10.0f);
    engine::LogCapture log;
    // The clearance is a property of the object, so it has to exist before the spot can be tested;
    // when blocked, it is already made and goes to the pool instead of being wasted.
    map.Place("k4", At(10.0f, 10.0f));
    EXPECT_EQ(CellAt(10.0f, 10.0f), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Info, "k4 at (10, 10) is blocked"));
    ASSERT_EQ(world.pool.IdleItems().size(), 1u);
    FakePlacedObject* idle = world.pool.IdleItems().front();
    EXPECT_FALSE(idle->gameObject().activeSelf());

    map.Place("k4", At(20.0f, 10.0f));
    EXPECT_EQ(CellAt(20.0f, 10.0f), idle) << "the next placement of the variant reuses it";
    EXPECT_TRUE(idle->gameObject().activeSelf());
}

TEST_F(GridPlacementMapTest, ObstacleTestSweepsTheClearanceRadius)
{
    PlacementWorld::MakeRock(10.0f, 10.0f); // its faces at 9.5 and 10.5
    // The rock's near face at 10.5 is 0.5 away from x = 11, which is more than the clearance of
    // 0.25.
    map.Place("k1", At(11.0f, 10.0f));
    EXPECT_NE(CellAt(11.0f, 10.0f), nullptr) << "0.25 from x = 11 stays clear of the rock";

    // Changes the prefab, so objects made from now on sweep 0.75 while the k1 already placed keeps
    // its place.
    auto& wide = *world.content.prefabs.at("Bush")->GetComponent<FakePlacedObject>();
    wide.clearance = 0.75f;
    map.Place("k2", At(11.0f, 12.0f));
    // The small offset in z gives a key of its own, because k1 already holds the cell at (11, 10).
    map.Place("k2", At(11.0f, 10.0f + 0.0001f));
    EXPECT_NE(CellAt(11.0f, 12.0f), nullptr);
    EXPECT_EQ(CellAt(11.0f, 10.0001f), nullptr) << "0.75 from x = 11 reaches the rock";
}

TEST_F(GridPlacementMapTest, RemoveFreesTheCellAndReturnsTheObject)
{
    map.Place("k8", At(1.0f, 1.0f));
    FakePlacedObject* placed = CellAt(1.0f, 1.0f);
    ASSERT_NE(placed, nullptr);
    const std::int64_t key = foundation::PositionKey::Of(1.0f, 1.0f);

    EXPECT_TRUE(map.Remove(key));
    EXPECT_EQ(map.Get(key), nullptr);
    EXPECT_EQ(placed->resets, 1);
    // The first call emptied the cell, so a repeat reports false and does not release the object
    // twice.
    EXPECT_FALSE(map.Remove(key));

    map.Place("k8", At(1.0f, 1.0f));
    EXPECT_EQ(map.Get(key), placed) << "a new placement succeeds, with the pooled object";
}

TEST_F(GridPlacementMapTest, PruningReturnsOnlyWhatLeftTheView)
{
    map.PruneOutOfView(); // nothing placed: nothing happens
    map.Place("k1", At(0.0f, 0.0f));
    map.Place("k2", At(40.0f, 0.0f));
    map.Place("k3", At(-45.0f, 30.0f));
    // The view now spans x from 30 to 90: 40 stays, while 0 and -45 fall outside.
    world.view.centre = Vector3(60.0f, 0.0f, 0.0f);
    world.view.halfSize = 30.0f;

    map.AddPending({ 70.0f, 0.0f, "k9" });
    // Nothing else prunes after the view moved, so this call has to do it, and before it places
    // the queue.
    map.ApplyPending();
    EXPECT_EQ(CellAt(0.0f, 0.0f), nullptr);
    EXPECT_EQ(CellAt(-45.0f, 30.0f), nullptr);
    EXPECT_NE(CellAt(40.0f, 0.0f), nullptr);
    EXPECT_NE(CellAt(70.0f, 0.0f), nullptr) << "placed after the pruning, whatever the view";
    // k1 and k3 are still idle: k9 has another pool key and could not take either of them.
    EXPECT_EQ(world.pool.IdleItems().size(), 2u);
}

TEST_F(GridPlacementMapTest, BadRecordsAreDroppedAndTheRestArePlaced)
{
    map.AddPending({ 1.0f, 0.0f, "k1" });
    map.AddPending({ 2.0f, 0.0f, "kx" });   // the tail is not a number
    map.AddPending({ 3.0f, 0.0f, "x5" });   // no prefab for the name
    map.AddPending({ 4.0f, 0.0f, "k300" }); // the variant is out of range
    map.AddPending({ 5.0f, 0.0f, "k2" });
    engine::LogCapture log;
    // Each bad record is dropped with a warning and the loop goes on. The queue ends up empty, so
    // a bad record is not tried again with the next batch.
    map.ApplyPending();

    EXPECT_TRUE(map.Pending().empty());
    EXPECT_NE(CellAt(1.0f, 0.0f), nullptr);
    EXPECT_NE(CellAt(5.0f, 0.0f), nullptr);
    EXPECT_EQ(map.PlacedCount(), 2u);
    EXPECT_TRUE(log.Contains(LogType::Error, "No prefab of FakePlacedObject in the content for the object x5"));
    EXPECT_EQ(log.Count(LogType::Warning), 3u) << "one dropped line per bad record";

    map.AddPending({ 6.0f, 0.0f, "k3" });
    map.ApplyPending();
    EXPECT_NE(CellAt(6.0f, 0.0f), nullptr) << "the kind goes on placing";
}

TEST_F(GridPlacementMapTest, DestroyedObjectLeavesItsCellFree)
{
    map.Place("k1", At(2.0f, 2.0f));
    // Destroyed behind the map's back, without Remove. The map must answer null for the cell
    // rather than a dead object, and must let a new placement in.
    engine::Object::DestroyImmediate(CellAt(2.0f, 2.0f)->gameObject());
    EXPECT_EQ(CellAt(2.0f, 2.0f), nullptr);
    map.Place("k1", At(2.0f, 2.0f));
    EXPECT_NE(CellAt(2.0f, 2.0f), nullptr);
    // Pruning walks the placed objects and must cope with a cell whose first object was destroyed.
    map.PruneOutOfView();
}

} // namespace
