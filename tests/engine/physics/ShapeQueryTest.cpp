/*
 * Sweeps spheres and boxes through placed colliders, and tests volumes for overlap, against
 * contacts worked out by hand. The casts check how far the moving shape's centre travels, where it
 * touches and the normal there; the overlap tests compare the returned colliders as sets. Each
 * test places its targets under the fixture's Player and then queries them through the static
 * Physics functions. Many limits are probed from both sides, with one value just touching and
 * another just missing.
 */
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Physics;
using engine::Player;
using engine::Quaternion;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vector3;
using engine::test::AddPlaced;
using engine::test::Near;
using engine::test::Pose;

constexpr float kInf = engine::Mathf::Infinity;
constexpr float kHalfRoot2 = 0.70710678f;

class ShapeQueryTest : public ::testing::Test {
protected:
    Player player;
};

struct SweepCase {
    const char* name;
    int target; // 0 box, 1 sphere, 2 capsule
    Pose pose;
    Vector3 origin;
    Vector3 point;
    Vector3 normal;
    float distance;
};

// Spheres of radius 0.5 falling straight down from y = 10.
const SweepCase kSphereCases[] = {
    { "onto a box's face", 0, {}, { 0, 10, 0 }, { 0, 0.5f, 0 }, { 0, 1, 0 }, 9.0f },
    { "onto a box's edge", 0, {}, { 0.8f, 10, 0 }, { 0.5f, 0.5f, 0 }, { 0.6f, 0.8f, 0 }, 9.1f },
    { "onto a turned, scaled box's ridge", 0, { {}, { 45, 0, 0 }, { 1, 2, 2 } }, { 0.3f, 10, 0 },
        { 0.3f, 2 * kHalfRoot2, 0 }, { 0, 1, 0 }, 10 - 2 * kHalfRoot2 - 0.5f },
    { "onto a sphere", 1, { {}, {}, { 2, 2, 2 } }, { 0, 10, 0 }, { 0, 1, 0 }, { 0, 1, 0 }, 8.5f },
    { "onto a capsule's side", 2, { {}, { 0, 0, 90 } }, { 0.2f, 10, 0 }, { 0.2f, 0.5f, 0 }, { 0, 1, 0 }, 9.0f },
};

// All rows share one fixture and so one Player, unlike the ray table, where each row gets its own.
TEST_F(ShapeQueryTest, SphereCastTouchesFirstContact)
{
    for (const SweepCase& c : kSphereCases) {
        SCOPED_TRACE(c.name);
        Collider* target = nullptr;
        if (c.target == 0)
            target = &AddPlaced<BoxCollider>("box", c.pose);
        else if (c.target == 1)
            target = &AddPlaced<SphereCollider>("sphere", c.pose);
        else
            target = &AddPlaced<CapsuleCollider>("capsule", c.pose);
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.5f, Vector3::down(), hit));
        EXPECT_EQ(hit.collider, target);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_TRUE(Near(hit.point, c.point, 1e-3f));
        EXPECT_TRUE(Near(hit.normal, c.normal, 1e-3f));
        // The targets all stand at the origin, so one left behind could be touched before the next
        // row's.
        engine::Object::DestroyImmediate(target->gameObject());
    }
}

TEST_F(ShapeQueryTest, SphereCastMissesBesideAndSkipsWhatItStartsIn)
{
    auto& box = AddPlaced<BoxCollider>("box", {});
    RaycastHit hit;
    // The sphere reaches 0.5 sideways from x 1.01, to 0.51, and just clears the box's side at 0.5.
    EXPECT_FALSE(Physics::SphereCast({ 1.01f, 10, 0 }, 0.5f, Vector3::down(), hit));
    // Contact comes after 10 - 0.5 - 0.5 = 9, and the limit is inclusive, as the next line shows.
    EXPECT_FALSE(Physics::SphereCast({ 0, 10, 0 }, 0.5f, Vector3::down(), hit, 8.99f));
    EXPECT_TRUE(Physics::SphereCast({ 0, 10, 0 }, 0.5f, Vector3::down(), hit, 9.0f));

    auto& below = AddPlaced<BoxCollider>("below", { { 0, -5, 0 } });
    // The sphere's bottom at y 0.3 is already below the box's top at 0.5. The cast skips that box
    // instead of reporting it at distance zero.
    ASSERT_TRUE(Physics::SphereCast({ 0, 0.8f, 0 }, 0.5f, Vector3::down(), hit)) << "overlapping the box at the start";
    EXPECT_EQ(hit.collider, &below);
    EXPECT_NEAR(hit.distance, 0.8f + 4.5f - 0.5f, 1e-4f);
    (void)box;
}

TEST_F(ShapeQueryTest, BoxCastSweepsTurnedBoxes)
{
    auto& box = AddPlaced<BoxCollider>("box", {});
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast({ 0, 10, 0 }, { 0.5f, 0.5f, 0.5f }, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    // Two flat faces meet over a whole area, so x and z of the contact have no single right value.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.normal, Vector3::up(), 1e-4f));

    // Turned 45 degrees about z the cast box leads with an edge, 0.707 below its centre.
    ASSERT_TRUE(Physics::BoxCast({ 0, 10, 0 }, { 0.5f, 0.5f, 0.5f }, Vector3::down(), hit, Quaternion::Euler(0, 0, 45)));
    // The leading edge is 0.7071 below the centre, which gives 10 - 0.5 - 0.7071 = 8.7929.
    EXPECT_NEAR(hit.distance, 10 - 0.5f - kHalfRoot2, 1e-4f);
    // The edge touches along a line in z, so the expected point borrows the reported z and leaves
    // it unchecked.
    EXPECT_TRUE(Near(hit.point, { 0, 0.5f, hit.point.z }, 1e-4f));

    // Beside the box only the turned cast reaches it.
    EXPECT_FALSE(Physics::BoxCast({ 1.1f, 10, 0 }, { 0.5f, 0.5f, 0.5f }, Vector3::down(), hit));
    // Turned about y, the cast box reaches from x 1.1 to 0.393, inside the target's side at 0.5;
    // unturned it stops at 0.6.
    EXPECT_TRUE(Physics::BoxCast({ 1.1f, 10, 0 }, { 0.5f, 0.5f, 0.5f }, Vector3::down(), hit, Quaternion::Euler(0, 45, 0)));
}

TEST_F(ShapeQueryTest, BoxCastOntoRoundShapes)
{
    auto& sphere = AddPlaced<SphereCollider>("sphere", { {}, {}, { 2, 2, 2 } });
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast({ 0, 10, 0 }, { 0.5f, 0.5f, 0.5f }, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.point, { 0, 1, 0 }, 1e-3f));
    // The capsule takes the same place next, and the sphere would otherwise still be in the sweep.
    engine::Object::DestroyImmediate(sphere.gameObject());

    // A capsule along x of radius 1 (scale 2 across its axis), grazed by the box's lower edge at
    // z = 1: they touch when that edge comes down to y = 0.
    AddPlaced<CapsuleCollider>("capsule", { {}, { 0, 0, 90 }, { 1, 3, 2 } });
    // The box's side at z 1 meets the capsule where it is widest, at y 0. Its lower face gets
    // there once the centre is at y 0.5, a travel of 9.5.
    ASSERT_TRUE(Physics::BoxCast({ 0, 10, 1.5f }, { 0.5f, 0.5f, 0.5f }, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.point, { hit.point.x, 0, 1 }, 1e-3f));
}

TEST_F(ShapeQueryTest, OverlapsFindTouchingShapes)
{
    auto& box = AddPlaced<BoxCollider>("box", { { 0, 0, 0 }, { 0, 45, 0 } });
    auto& sphere = AddPlaced<SphereCollider>("sphere", { { 3, 0, 0 } });
    auto& capsule = AddPlaced<CapsuleCollider>("capsule", { { 0, 0, 3 }, { 90, 0, 0 } });
    // The overlap results are compared without regard to their order, so both sides are sorted by
    // address first.
    auto sorted = [](std::vector<Collider*> found) {
        std::sort(found.begin(), found.end());
        return found;
    };
    auto set = [&](std::initializer_list<Collider*> colliders) { return sorted(std::vector<Collider*>(colliders)); };

    // The sphere spans x 0.5 to 2.5 and the other sphere begins at exactly 2.5, so mere touching
    // counts as an overlap.
    EXPECT_EQ(sorted(Physics::OverlapSphere({ 1.5f, 0, 0 }, 1.0f)), set({ &box, &sphere }));
    // The turned box's corner reaches x = 0.707; a sphere ending at 0.71 misses it.
    EXPECT_TRUE(Physics::OverlapSphere({ 1.21f, 0, 0 }, 0.5f).empty());
    // Ends at x 0.7, just inside the corner at 0.7071.
    EXPECT_EQ(sorted(Physics::OverlapSphere({ 1.2f, 0, 0 }, 0.5f)), set({ &box }));
    // The capsule lies along z from 2 to 4.
    EXPECT_EQ(sorted(Physics::OverlapSphere({ 0, 0, 4.4f }, 0.5f)), set({ &capsule }));
    // Begins at z 4.01, just past the capsule's tip at 4.
    EXPECT_TRUE(Physics::OverlapSphere({ 0, 0, 4.51f }, 0.5f).empty());

    EXPECT_EQ(sorted(Physics::OverlapBox({ 0, 0, 1.5f }, { 0.2f, 0.2f, 1.0f })), set({ &box, &capsule }));
    // A long thin box between the box and the sphere reaches both only when turned along x.
    EXPECT_TRUE(Physics::OverlapBox({ 1.5f, 0, 0 }, { 0.2f, 0.2f, 1.2f }).empty());
    // Turned, the long side covers x 0.3 to 2.7, past the corner at 0.707 and the sphere's start
    // at 2.5. Unturned it covers only 1.3 to 1.7.
    EXPECT_EQ(sorted(Physics::OverlapBox({ 1.5f, 0, 0 }, { 0.2f, 0.2f, 1.2f }, Quaternion::Euler(0, 90, 0))),
        set({ &box, &sphere }));
}

// Both colliders sit at the origin, so only the layer mask and the trigger setting can tell them
// apart.
TEST_F(ShapeQueryTest, OverlapsHonourLayersAndTriggers)
{
    auto& trigger = AddPlaced<SphereCollider>("trigger", {});
    trigger.SetIsTrigger(true);
    auto& water = AddPlaced<BoxCollider>("water", {});
    water.gameObject().SetLayer(4);
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 1.0f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 1.0f, 1 << 4),
        std::vector<Collider*> { &water });
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero(), Vector3::one(), Quaternion::identity(), Physics::AllLayers,
                  engine::QueryTriggerInteraction::Ignore),
        std::vector<Collider*> { &water });
    // Both colliders contain this centre, so an empty result comes from the negative radius alone.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), -1.0f).empty());
}

} // namespace
