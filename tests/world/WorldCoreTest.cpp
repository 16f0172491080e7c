#include "world/CameraRig.h"
#include "engine/core/Subscription.h"
#include "world/CellPathFollower.h"
#include "world/DayNightCycle.h"
#include "world/MapCellData.h"
#include "world/MapCellGrid.h"
#include "world/MapCoordinates.h"
#include "world/ViewRangeController.h"
#include "world/WorldClock.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "foundation/ILogSink.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Vector2Int;
using engine::Vector3;

TEST(MapCellData, CellKindIs10To16CountsElevenToSixteen)
{
    world::MapCellData cells;
    struct Case {
        int kind;
        bool closed;
    };
    for (const Case c : {Case {10, false}, {11, true}, {16, true}, {17, false}, {0, false}, {255, false}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(cells.Set(3 * 1000 + 2, {static_cast<std::uint8_t>(c.kind), {}, 0}));
        EXPECT_EQ(cells.CellKindIs10To16({2, 3}), c.closed);
    }
}

TEST(MapCellData, CellsOutsideTheTableAreNeverClosed)
{
    world::MapCellData cells;
    // Closed kinds at the table's corners and at the cell a wrapped read of (-1, 1) would reach.
    for (const long long index : {0LL, 999LL, 999LL * 1000, 999LL * 1000 + 999})
        ASSERT_TRUE(cells.Set(index, {12, {}, 0}));
    EXPECT_TRUE(cells.CellKindIs10To16({0, 0}));
    EXPECT_TRUE(cells.CellKindIs10To16({999, 999}));
    const int huge = std::numeric_limits<int>::max();
    for (const Vector2Int cell : {Vector2Int {-1, 0}, {0, -1}, {-1, 1}, {1000, 0}, {0, 1000}, {1000, 998},
             {huge, huge}, {-huge, 0}}) {
        SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
        EXPECT_FALSE(cells.CellKindIs10To16(cell));
    }
    EXPECT_FALSE(cells.Set(-1, {12, {}, 0}));
    EXPECT_FALSE(cells.Set(1000LL * 1000, {12, {}, 0}));
    EXPECT_FALSE(cells.At(1000LL * 1000));
}

TEST(MapCoordinates, WorldToCellSpansTheMapAndRoundsHalvesToEven)
{
    world::MapCoordinates coordinates;
    coordinates.SetCellsX(1000);
    coordinates.SetCellsZ(1000);
    EXPECT_EQ(coordinates.WorldToCell({-2502.5f, 0, -2502.5f}), (Vector2Int {0, 0}));
    EXPECT_EQ(coordinates.WorldToCell({2497.5f, 0, 2497.5f}), (Vector2Int {999, 999}));
    EXPECT_EQ(coordinates.WorldToCell({0, 0, 0}), (Vector2Int {500, 500}));
    // 2.5 cells round to 2, 3.5 to 4, -0.5 to 0.
    EXPECT_EQ(world::MapCoordinates::WorldToGridCell({12.5f, 0, 17.5f}), (Vector2Int {2, 4}));
    EXPECT_EQ(world::MapCoordinates::WorldToGridCell({-2.5f, 0, -12.5f}), (Vector2Int {0, -2}));
}

TEST(MapCellGrid, ViewRangeIncludesItsRadiusAndTheScaleHasAFloor)
{
    foundation::SilentLogSink log;
    world::MapCellGrid grid({}, log);
    grid.SetRangeScale(1.0f);
    EXPECT_TRUE(grid.IsWithinViewRange({75, 0, 0}));
    EXPECT_FALSE(grid.IsWithinViewRange({80, 0, 0}));

    grid.SetRangeScale(0.2f);
    EXPECT_FLOAT_EQ(grid.RangeScale(), 0.5f);
    EXPECT_EQ(grid.ViewRadius(), 7);
    grid.SetRangeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(grid.RangeScale(), 0.5f);
    grid.SetRangeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(grid.ViewRadius(), std::numeric_limits<int>::max());
}

class RigTest : public ::testing::Test {
protected:
    engine::Player player;
    foundation::SilentLogSink log;
    world::MapCellGrid grid {{}, log};
};

TEST_F(RigTest, SetDistanceClampsAndReportsEveryChange)
{
    engine::Subscriptions subscriptions;
    auto& rig = engine::GameObject::Create("rig").AddComponent<world::CameraRig>();
    int changes = 0;
    subscriptions += rig.DistanceChanged().Add([&] { ++changes; });
    struct Case {
        float wanted, stored;
    };
    for (const Case c : {Case {1.0f, 2.0f}, {2.0f, 2.0f}, {5.5f, 5.5f}, {10.0f, 10.0f}, {11.0f, 10.0f}}) {
        SCOPED_TRACE(c.wanted);
        rig.SetDistance(c.wanted);
        EXPECT_FLOAT_EQ(rig.Distance(), c.stored);
    }
    EXPECT_EQ(changes, 5);
    rig.SetDistance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(rig.Distance(), 10.0f);
}

TEST_F(RigTest, SetRangeClampsAndScalesTheGridByTheMiddleRange)
{
    engine::Subscriptions subscriptions;
    engine::GameObject& object = engine::GameObject::Create("rig");
    auto& rig = object.AddComponent<world::CameraRig>();
    auto& range = object.AddComponent<world::ViewRangeController>();
    range.Construct(grid);
    ASSERT_EQ(rig.ViewRange(), &range);
    int changes = 0;
    subscriptions += range.RangeChanged().Add([&] { ++changes; });

    player.Step(0.1f);
    EXPECT_FLOAT_EQ(range.Range(), 2.025f) << "an unset range starts in the middle";
    EXPECT_FLOAT_EQ(grid.RangeScale(), 1.0f);

    range.SetRange(0.0f);
    EXPECT_FLOAT_EQ(range.Range(), 0.05f);
    EXPECT_FLOAT_EQ(grid.RangeScale(), 0.5f) << "the grid keeps its own floor";
    range.SetRange(9.0f);
    EXPECT_FLOAT_EQ(range.Range(), 4.0f);
    EXPECT_FLOAT_EQ(grid.RangeScale(), 4.0f / 2.025f);
    EXPECT_EQ(changes, 3);
}

TEST(WorldClock, TimeOfDayIgnoresTheSeconds)
{
    engine::Subscriptions subscriptions;
    engine::Player player;
    auto& clock = engine::GameObject::Create("clock").AddComponent<world::WorldClock>();
    float raised = -1.0f;
    subscriptions += clock.TimeChanged.Add([&](float time, const ui::DateTime&) { raised = time; });
    clock.SetDateTime({2024, 4, 15, 23, 59, 59});
    EXPECT_NEAR(clock.TimeOfDay(), 0.99930555f, 1e-6f);
    EXPECT_FLOAT_EQ(raised, clock.TimeOfDay());
}

TEST(DayNightCycle, ASeasonOverrideReplacesTheCurveUntilCleared)
{
    engine::Player player;
    auto& cycle = engine::GameObject::Create("sky").AddComponent<world::DayNightCycle>();
    cycle.seasonCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.8f);
    const ui::DateTime date {2024, 1, 1};
    cycle.SetSeasonOverride(2);
    EXPECT_FLOAT_EQ(cycle.SeasonFactor(date), 0.65f);
    cycle.ClearSeasonOverride();
    EXPECT_FLOAT_EQ(cycle.SeasonFactor(date), 0.8f);
}

TEST(CellPathFollower, PicksTheNearestPathCellAheadAndNeverTheLastOneAgain)
{
    world::MapCellData cells;
    const auto path = [&](int x, int y) {
        ASSERT_TRUE(cells.Set(world::MapCellData::GridIndex({x, y}), {world::CellPathFollower::PathKind, {x, y}, 0}));
    };
    path(0, 1);
    path(1, 0);
    path(-1, 0);
    world::CellPathFollower follower(cells);

    const auto first = follower.TryGetNext({0, 0, 0}, Vector3::forward());
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (Vector3 {0, 0, 5}));
    // From the same place the cell just chosen is left out; the two side cells are equally near,
    // and the one probed first (x = -1) wins.
    const auto second = follower.TryGetNext({0, 0, 0}, Vector3::forward());
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (Vector3 {-5, 0, 0}));

    world::MapCellData empty;
    world::CellPathFollower stuck(empty);
    EXPECT_FALSE(stuck.TryGetNext({0, 0, 0}, Vector3::forward()));
}

} // namespace
