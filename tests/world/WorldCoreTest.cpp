/*
 * Checks the world's coordinate, view range, clock, season and path code, mostly at limits and
 * rounding points. Plain arithmetic is tested on values, while components are put on game objects
 * beside an engine::Player whose Step runs their frames. The rig tests share a grid and a clock
 * through one fixture, so a range set on the controller can be followed into the grid's scale and
 * the camera's far plane. Order matters there: subscriptions and starting values are set up before
 * the first Step, which applies the initial range and reports it.
 */
#include "world/CameraRig.h"
#include "engine/core/Subscription.h"
#include "world/CellPathFollower.h"
#include "world/DayNightCycle.h"
#include "world/MapCellGrid.h"
#include "world/MapCellObject.h"
#include "world/MapCoordinates.h"
#include "world/ViewRangeController.h"
#include "world/WorldClock.h"
#include "world/WorldObjectPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/render/Camera.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/TypeHandlerRegistry.h"
#include "tests/support/MapDataBuilder.h"
#include "tests/support/PlacementWorldFakes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Vector2Int;
using engine::Vector3;

TEST(MapCoordinates, WorldToCellSpansTheMapAndRoundsHalvesToEven)
{
    // A cell is 5 units wide. The two outer points lie 5000 units apart and give the first and
    // last of 1000 cells, while the origin gives 500, so the result is an index counted from the
    // map's corner.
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
    support::FakePrefabSource content;
    foundation::TypeHandlerRegistry handlers;
    world::MapCellGrid grid({}, log, content, content, handlers);
    // At scale 1 the radius is 15 cells: 75 units is 15 cells away and still inside, 80 units is
    // 16 and outside.
    grid.SetRangeScale(1.0f);
    EXPECT_TRUE(grid.IsWithinViewRange({75, 0, 0}));
    EXPECT_FALSE(grid.IsWithinViewRange({80, 0, 0}));

    grid.SetRangeScale(0.2f);
    EXPECT_FLOAT_EQ(grid.RangeScale(), 0.5f);
    // The request of 0.2 was raised to 0.5, and half of 15 cells is 7.5, which is cut to 7 and not
    // rounded up.
    EXPECT_EQ(grid.ViewRadius(), 7);
    grid.SetRangeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(grid.RangeScale(), 0.5f);
    // The radius is an int, and converting an infinite float to int is undefined in C++, so the
    // grid has to saturate at the largest int.
    grid.SetRangeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(grid.ViewRadius(), std::numeric_limits<int>::max());
}

class RigTest : public ::testing::Test {
protected:
    engine::Player player;
    foundation::SilentLogSink log;
    support::FakePrefabSource content;
    foundation::TypeHandlerRegistry handlers;
    // Members are initialised in declaration order, so the log, content and handlers must stay
    // above the grid that is constructed with them.
    world::MapCellGrid grid {{}, log, content, content, handlers};
    world::WorldClock& clock = engine::GameObject::Create("clock").AddComponent<world::WorldClock>();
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
    // 1 is raised to 2 and 11 lowered to 10, so the limits are 2 and 10. The second and fifth
    // calls leave the stored value as it was but are still reported, which is why five calls give
    // five changes.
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
    range.Construct(grid, clock);
    // The rig finds the controller on its own object although the controller was added after it.
    ASSERT_EQ(rig.ViewRange(), &range);
    int changes = 0;
    // Subscribed before the first Step, because setting the starting range is itself reported:
    // that one and the two SetRange calls make three.
    subscriptions += range.RangeChanged().Add([&] { ++changes; });

    // The limits are 0.05 and 4, so the middle is (0.05 + 4) / 2 = 2.025. The grid's scale is the
    // range divided by that middle, here 1.
    player.Step(0.1f);
    EXPECT_FLOAT_EQ(range.Range(), 2.025f) << "an unset range starts in the middle";
    EXPECT_FLOAT_EQ(grid.RangeScale(), 1.0f);

    // 0.05 / 2.025 is about 0.025, which the grid raises to 0.5, while the controller's own range
    // stays at 0.05.
    range.SetRange(0.0f);
    EXPECT_FLOAT_EQ(range.Range(), 0.05f);
    EXPECT_FLOAT_EQ(grid.RangeScale(), 0.5f) << "the grid keeps its own floor";
    range.SetRange(9.0f);
    EXPECT_FLOAT_EQ(range.Range(), 4.0f);
    EXPECT_FLOAT_EQ(grid.RangeScale(), 4.0f / 2.025f);
    EXPECT_EQ(changes, 3);
}

TEST_F(RigTest, TheFarClipFollowsTheTimeOfDayAndNeverDropsBelowItsFloor)
{
    engine::GameObject& object = engine::GameObject::Create("rig");
    auto& camera = object.AddComponent<engine::Camera>();
    // Set before the controller is added, since the far plane at wake-up is the base of the later
    // products.
    camera.SetFarClipPlane(100.0f);
    auto& range = object.AddComponent<world::ViewRangeController>();
    // The curve gives the time of day plus 0.1. Noon is 0.5 and gives 0.6, so the first far plane
    // is 100 * 0.6 * 2.025 + 1 = 122.5.
    range.timeCurve = engine::AnimationCurve::Linear(0.0f, 0.1f, 1.0f, 1.1f);
    range.Construct(grid, clock);
    player.Step(0.1f);
    EXPECT_NEAR(range.TimeFactor(), 0.6f, 1e-5f) << "the factor starts at noon's, whatever the clock says";
    EXPECT_NEAR(camera.farClipPlane(), 100.0f * 0.6f * 2.025f + 1.0f, 1e-3f);

    // Midnight has the factor 0.1, so even the widest range gives 100 * 0.1 * 4 + 1 = 41 and the
    // floor of 50 applies. At 18:00 the factor is 0.75 + 0.1 and the plane lies at 341.
    struct Case {
        int hour;
        float range;
        float farClip;
    };
    // The far plane at wake-up times the time factor and the range, plus one; 50 at least.
    for (const Case c : {Case {18, 4.0f, 100.0f * 0.85f * 4.0f + 1.0f}, {0, 4.0f, 50.0f}, {0, 0.05f, 50.0f},
             {12, 0.05f, 50.0f}, {6, 2.0f, 100.0f * 0.35f * 2.0f + 1.0f}}) {
        SCOPED_TRACE(c.hour);
        clock.SetDateTime({2024, 4, 15, c.hour, 0, 0});
        range.SetRange(c.range);
        player.Step(0.1f);
        EXPECT_NEAR(camera.farClipPlane(), c.farClip, 1e-2f);
    }

    // A curve without keys leaves the factor at 1 through every tick.
    range.timeCurve = {};
    // The earlier curve would give 0.125 + 0.1 = 0.225 at 03:00, so a stale factor would show.
    clock.SetDateTime({2024, 4, 15, 3, 0, 0});
    EXPECT_FLOAT_EQ(range.TimeFactor(), 1.0f);
}

TEST(WorldClock, TimeOfDayIgnoresTheSeconds)
{
    engine::Subscriptions subscriptions;
    engine::Player player;
    auto& clock = engine::GameObject::Create("clock").AddComponent<world::WorldClock>();
    // -1 is no time of day, so the last check fails unless the event was raised.
    float raised = -1.0f;
    subscriptions += clock.TimeChanged.Add([&](float time, const ui::DateTime&) { raised = time; });
    // 23:59 is minute 1439 of 1440, about 0.9993056. Counting the 59 seconds would give 0.999988,
    // far outside the tolerance.
    clock.SetDateTime({2024, 4, 15, 23, 59, 59});
    EXPECT_NEAR(clock.TimeOfDay(), 0.99930555f, 1e-6f);
    EXPECT_FLOAT_EQ(raised, clock.TimeOfDay());
}

TEST(DayNightCycle, ASeasonOverrideReplacesTheCurveUntilCleared)
{
    engine::Player player;
    auto& cycle = engine::GameObject::Create("sky").AddComponent<world::DayNightCycle>();
    // A flat curve gives 0.8 whatever the date, so 0.65 can come only from the override.
    cycle.seasonCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.8f);
    const ui::DateTime date {2024, 1, 1};
    cycle.SetSeasonOverride(ui::Season::Autumn);
    EXPECT_FLOAT_EQ(cycle.SeasonFactor(date), 0.65f);
    cycle.ClearSeasonOverride();
    EXPECT_FLOAT_EQ(cycle.SeasonFactor(date), 0.8f);
}

// A map cell object of the kind on the ground layer, one grid cell wide, its top at height 0.
world::MapCellObject& CellAt(float x, float z, std::uint8_t kind)
{
    engine::GameObject& cell = engine::GameObject::Instantiate(world::WorldObjectPrefabs::MapCell(kind));
    cell.transform().SetPosition({x, 0, z});
    return *cell.GetComponent<world::MapCellObject>();
}

TEST(CellPathFollower, PicksTheNearestPathCellAheadAndNeverTheLastOneAgain)
{
    engine::Player player;
    constexpr std::uint8_t path = world::CellPathFollower::PathKind;
    CellAt(0, 5, path);
    CellAt(5, 0, path);
    CellAt(-5, 0, path);
    CellAt(5, 5, 1);   // the nearest to the point ahead, but no path
    CellAt(-5, 5, 4);
    world::CellPathFollower follower;

    // The follower remembers its last choice, so the three calls depend on their order. The start
    // height of 3 does not carry over: the result is the cell's own position.
    const auto first = follower.TryGetNext({0, 3, 0}, Vector3::forward());
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (Vector3 {0, 0, 5}));
    // From the same place the cell just chosen is left out; the two side cells are equally near
    // the point ahead, and the one probed first (x = -5) wins.
    const auto second = follower.TryGetNext({0, 0, 0}, Vector3::forward());
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (Vector3 {-5, 0, 0}));
    const auto third = follower.TryGetNext({0, 0, 0}, Vector3::forward());
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, (Vector3 {0, 0, 5})) << "only the last choice is left out";

    // A fresh follower has no last choice to leave out, so the empty result comes from the place
    // alone.
    world::CellPathFollower stuck;
    EXPECT_FALSE(stuck.TryGetNext({40, 0, 40}, Vector3::forward())) << "no ground there";
}

} // namespace
