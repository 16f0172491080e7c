/*
 * Fires rays at box, sphere and capsule colliders and compares what comes back with answers worked
 * out by hand. A table of single-collider rays runs through one parameterised test, while separate
 * tests cover hit order, changes between queries, layers, triggers, rigidbodies, malformed rays
 * and bounds. Each fixture owns a Player, the test body places its colliders, and the static
 * Physics functions then search them. Layer names and the trigger setting are also reached through
 * static functions rather than the fixture, so the tests that change them set them back at their
 * end.
 */
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::Player;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using engine::test::AddPlaced;
using engine::test::Near;
using engine::test::Pose;

// Lets a table row pick a collider type as plain data. AddPlaced needs the type as a template
// argument, fixed at compile time, so AddShape translates between the two.
enum class Shape { Box, Sphere, Capsule };

// Returns the collider as its base type, so the table test can compare its address with
// hit.collider whichever shape was made.
Collider& AddShape(Shape shape, const Pose& pose)
{
    switch (shape) {
    case Shape::Box:
        return AddPlaced<BoxCollider>("box", pose);
    case Shape::Sphere:
        return AddPlaced<SphereCollider>("sphere", pose);
    case Shape::Capsule:
        // Leaves the switch for the return below it, which gives the function a value on every
        // path. An enumerator added without its own case would also end up as a capsule.
        break;
    }
    return AddPlaced<CapsuleCollider>("capsule", pose);
}

// One ray against one collider. Rows that expect a miss stop after hits, which leaves the last
// three members at their defaults; the test returns before reading them.
struct RayCase {
    const char* name;
    Shape shape;
    // Members left out at the end of a row keep Pose's own defaults, so { {}, { 0, 45, 0 } } turns
    // the shape and still has scale one.
    Pose pose;
    Vector3 origin;
    // Need not have length one: the row with (0, 0, 10) expects the same 4.5 as (0, 0, 1), so
    // distances are world units and not multiples of this vector.
    Vector3 direction;
    // Inclusive limit: with the face 4.5 away, 4.5 still hits and 4.4999 does not.
    float maxDistance;
    bool hits;
    Vector3 point;
    Vector3 normal;
    float distance;
};

constexpr float kInf = engine::Mathf::Infinity;
// Sine and cosine of 45 degrees, and also the half diagonal of a unit square, which is how far a
// unit box turned by 45 degrees reaches.
constexpr float kHalfRoot2 = 0.70710678f;

const RayCase kRayCases[] = {
    { "unit box, straight on", Shape::Box, {}, { 0, 0, -5 }, { 0, 0, 1 }, kInf, true, { 0, 0, -0.5f }, { 0, 0, -1 }, 4.5f },
    { "box scaled (2, 4, 6), from above", Shape::Box, { { 10, 0, 0 }, {}, { 2, 4, 6 } }, { 10, 10, 0 }, { 0, -1, 0 }, kInf,
        true, { 10, 2, 0 }, { 0, 1, 0 }, 8.0f },
    { "box turned 45 degrees, met on a slanted face", Shape::Box, { {}, { 0, 45, 0 } }, { -5, 0, 0.2f }, { 1, 0, 0 }, kInf,
        true, { 0.2f - kHalfRoot2, 0, 0.2f }, { -kHalfRoot2, 0, kHalfRoot2 }, 5.0f - (kHalfRoot2 - 0.2f) },
    { "unnormalised direction", Shape::Box, {}, { 0, 0, -5 }, { 0, 0, 10 }, kInf, true, { 0, 0, -0.5f }, { 0, 0, -1 }, 4.5f },
    { "box missed above", Shape::Box, {}, { 0, 2, -5 }, { 0, 0, 1 }, kInf, false },
    { "box behind the origin", Shape::Box, {}, { 0, 0, 5 }, { 0, 0, 1 }, kInf, false },
    { "grazing a face of a box scaled 2", Shape::Box, { {}, {}, { 2, 2, 2 } }, { -5, 1, 0 }, { 1, 0, 0 }, kInf, true,
        { -1, 1, 0 }, { -1, 0, 0 }, 4.0f },
    { "grazing an edge of a box scaled 2", Shape::Box, { {}, {}, { 2, 2, 2 } }, { -5, 1, 1 }, { 1, 0, 0 }, kInf, true,
        { -1, 1, 1 }, { -1, 0, 0 }, 4.0f },
    { "just past that edge", Shape::Box, { {}, {}, { 2, 2, 2 } }, { -5, 1.0001f, 1 }, { 1, 0, 0 }, kInf, false },
    { "starting inside a box", Shape::Box, {}, { 0, 0.2f, 0 }, { 0, 0, 1 }, kInf, false },
    { "maxDistance just reaching", Shape::Box, {}, { 0, 0, -5 }, { 0, 0, 1 }, 4.5f, true, { 0, 0, -0.5f }, { 0, 0, -1 }, 4.5f },
    { "maxDistance just short", Shape::Box, {}, { 0, 0, -5 }, { 0, 0, 1 }, 4.4999f, false },
    { "sphere scaled (1, 3, 2): radius grows by 3", Shape::Sphere, { { 0, 0, 10 }, {}, { 1, 3, 2 } }, {}, { 0, 0, 1 }, kInf,
        true, { 0, 0, 8.5f }, { 0, 0, -1 }, 8.5f },
    { "sphere off centre", Shape::Sphere, {}, { 0.3f, 5, 0 }, { 0, -1, 0 }, kInf, true, { 0.3f, 0.4f, 0 }, { 0.6f, 0.8f, 0 }, 4.6f },
    { "starting inside a sphere", Shape::Sphere, {}, { 0.1f, 0, 0 }, { 1, 0, 0 }, kInf, false },
    { "capsule scaled 2 along its axis: top cap", Shape::Capsule, { { 5, 0, 0 }, {}, { 1, 2, 1 } }, { 5, 10, 0 }, { 0, -1, 0 },
        kInf, true, { 5, 2, 0 }, { 0, 1, 0 }, 8.0f },
    { "capsule lying along x: side", Shape::Capsule, { {}, { 0, 0, 90 } }, { 0, 5, 0 }, { 0, -1, 0 }, kInf, true,
        { 0, 0.5f, 0 }, { 0, 1, 0 }, 4.5f },
    { "capsule lying along x: rounded end", Shape::Capsule, { {}, { 0, 0, 90 } }, { 0.8f, 5, 0 }, { 0, -1, 0 }, kInf, true,
        { 0.8f, 0.4f, 0 }, { 0.6f, 0.8f, 0 }, 4.6f },
    { "capsule lying along x: past the end", Shape::Capsule, { {}, { 0, 0, 90 } }, { 1.01f, 5, 0 }, { 0, -1, 0 }, kInf, false },
    { "starting inside a capsule", Shape::Capsule, {}, { 0, 0.9f, 0 }, { 0, 1, 0 }, kInf, false },
};

class RaycastTable : public ::testing::TestWithParam<RayCase> {
protected:
    Player player;
};

// Each row gets a new fixture and places exactly one collider, so the outcome depends on that
// shape and ray alone.
TEST_P(RaycastTable, MeetsTheExactShape)
{
    const RayCase& c = GetParam();
    Collider& collider = AddShape(c.shape, c.pose);
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
    // Fatal on a mismatch, because the checks below would otherwise read a hit that was never
    // found.
    ASSERT_EQ(found, c.hits);
    if (!c.hits)
        return;
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_TRUE(Near(hit.point, c.point, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique.
// "unit box, straight on" becomes unit_box__straight_on, so two rows must differ in more than
// punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, RaycastTable, ::testing::ValuesIn(kRayCases),
    [](const ::testing::TestParamInfo<RayCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // std::isalnum is undefined for negative values, which a plain char can hold, hence
            // the cast.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

class RaycastTest : public ::testing::Test {
protected:
    Player player;
};

// The near surfaces lie at 1.5 (capsule), 4.5 (box) and 8.5 (sphere). The fourth collider spans x
// 2.5 to 3.5, so the ray along x 0 passes it by.
TEST_F(RaycastTest, AllHitsComeNearestFirstAndNearestWins)
{
    // Made in an order unlike their distance along the ray.
    auto& middle = AddPlaced<BoxCollider>("middle", { { 0, 0, 5 } });
    auto& far = AddPlaced<SphereCollider>("far", { { 0, 0, 9 } });
    auto& near = AddPlaced<CapsuleCollider>("near", { { 0, 0, 2 } });
    AddPlaced<BoxCollider>("aside", { { 3, 0, 5 } });

    const auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_EQ(hits[1].collider, &middle);
    EXPECT_EQ(hits[2].collider, &far);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-5f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine::Ray(Vector3::zero(), Vector3::forward()), hit));
    EXPECT_EQ(hit.collider, &near);
    // The limit of 1.4 ends just before the nearest surface at 1.5.
    EXPECT_TRUE(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 1.4f).empty());
}

// Every change comes after a query that has already seen the collider, so a result kept from the
// earlier state would show up as a wrong hit.
TEST_F(RaycastTest, FollowsTransformAndSettingChangesAfterAQuery)
{
    GameObject& root = GameObject::Create("root");
    auto& box = AddPlaced<BoxCollider>("box", { { 0, 0, 5 } }, &root.transform());
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));

    // The box's centre goes to (0, 3, 5), so its lowest point is y 2.5.
    root.transform().SetPosition({ 0, 3, 0 }); // a parent moves the child out of the ray
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));

    // Half of 7 on either side of y 3 covers -0.5 to 6.5, which includes the ray at y 0.
    box.SetSize({ 1, 7, 1 }); // tall enough to reach back down
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);

    // The parent's scale stretches both the child's offset, from 5 to 10, and its depth, from 1 to
    // 2.
    root.transform().SetLocalScale({ 1, 1, 2 }); // the box now starts at z 10 - 1
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
}

// Each switch is turned back on before the next is tried, so every miss has a single cause.
TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreNotHit)
{
    auto& box = AddPlaced<BoxCollider>("box", { { 0, 0, 5 } });
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box.gameObject().SetActive(true);
    // The box reference dangles from here on and must not be used again.
    engine::Object::DestroyImmediate(box.gameObject());
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
}

TEST_F(RaycastTest, InstantiatedCopiesCollideWithTheirSettings)
{
    GameObject& prefab = GameObject::CreatePrefab("prefab");
    auto& original = prefab.AddComponent<BoxCollider>();
    original.SetSize({ 1, 1, 4 });
    original.SetIsTrigger(true);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward())) << "prefabs are outside the scene";

    // The copy has its own collider, so the checks below compare with the copy's component and not
    // with the prefab's.
    GameObject& copy = GameObject::Instantiate(prefab);
    copy.transform().SetPosition({ 0, 0, 5 });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, copy.GetComponent<BoxCollider>());
    EXPECT_TRUE(hit.collider->isTrigger());
    // The copied depth of 4 around z 5 starts at z 3; a default box would have given 4.5.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);
}

// Three boxes stand in line on different layers, so whichever is hit first shows what the mask let
// through.
TEST_F(RaycastTest, LayerMasksSelectLayers)
{
    auto& ignored = AddPlaced<BoxCollider>("ignored", { { 0, 0, 2 } });
    ignored.gameObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& ground = AddPlaced<BoxCollider>("ground", { { 0, 0, 4 } });
    // The name has to be registered before GetMask("Ground") can resolve it further down.
    LayerMask::SetLayerName(8, "Ground");
    ground.gameObject().SetLayer(8);
    auto& plain = AddPlaced<BoxCollider>("plain", { { 0, 0, 6 } });

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, &ground) << "the default mask leaves out Ignore Raycast";
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, kInf, Physics::AllLayers));
    EXPECT_EQ(hit.collider, &ignored);

    // The plain box was never given a layer, so finding it here shows that new objects start on
    // Default.
    const auto onlyDefault = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), kInf, LayerMask::GetMask("Default"));
    ASSERT_EQ(onlyDefault.size(), 1u);
    EXPECT_EQ(onlyDefault[0].collider, &plain);
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), kInf, LayerMask::GetMask("Ground", "Default")).size(), 2u);
    LayerMask::SetLayerName(8, "");
}

TEST(LayerMaskTest, NamesLayers)
{
    // Has to exist before the rejected calls, since their errors are counted at the end.
    engine::LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // An unknown name gives -1, which must not be used as a shift count; GetMask simply adds no
    // bit for such a name.
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers have no name to find";
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask("TransparentFX", "UI", "Nowhere"), (1 << 1) | (1 << 5));

    LayerMask::SetLayerName(31, "Board");
    // Shifting the unsigned 1u avoids moving a signed one into the sign bit. The resulting mask is
    // negative, so code should test masks with & and not with > 0.
    EXPECT_EQ(LayerMask::GetMask("Board"), static_cast<int>(1u << 31));
    LayerMask::SetLayerName(31, "");
    EXPECT_EQ(LayerMask::NameToLayer("Board"), -1);

    // Layer 4 keeps its built-in name and -1 is out of range, so both calls are refused with one
    // error each. The count of exactly two also shows that the lookups above logged nothing.
    LayerMask::SetLayerName(4, "Lava");
    LayerMask::SetLayerName(-1, "Below");
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(Physics::DefaultRaycastLayers & Physics::IgnoreRaycastLayer, 0);
}

TEST_F(RaycastTest, TriggersFollowTheQuerySetting)
{
    auto& trigger = AddPlaced<SphereCollider>("trigger", { { 0, 0, 2 } });
    trigger.SetIsTrigger(true);
    auto& solid = AddPlaced<BoxCollider>("solid", { { 0, 0, 5 } });
    // Starts from a fresh RaycastHit each time, so a miss cannot hand back the collider of an
    // earlier call.
    auto first = [](QueryTriggerInteraction triggers) {
        RaycastHit hit;
        Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, kInf, Physics::DefaultRaycastLayers, triggers);
        return hit.collider;
    };
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), &trigger);
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), &solid);
    // Changes only what UseGlobal means: an explicit Collide still finds the trigger afterwards.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), &solid);
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), &trigger);
    Physics::SetQueriesHitTriggers(true);
}

TEST_F(RaycastTest, HitTransformIsTheRigidbodysWhenThereIsOne)
{
    GameObject& body = GameObject::Create("body");
    body.AddComponent<Rigidbody>();
    // The collider sits on a child without a Rigidbody of its own, so the hit has to find the one
    // on its parent.
    auto& part = AddPlaced<BoxCollider>("part", { { 0, 0, 5 } }, &body.transform());
    auto& loose = AddPlaced<BoxCollider>("loose", { { 0, 5, 5 } });

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, &part);
    EXPECT_EQ(hit.rigidbody, body.GetComponent<Rigidbody>());
    EXPECT_EQ(hit.transform(), &body.transform());
    ASSERT_TRUE(Physics::Raycast({ 0, 5, 0 }, Vector3::forward(), hit));
    // The same hit still held the body's Rigidbody from the previous query, so null here shows
    // that the field is overwritten.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform(), &loose.transform());
    EXPECT_EQ(RaycastHit().transform(), nullptr);
}

// The box is straight ahead at 4.5, so each miss comes from the malformed ray and not from an
// empty path.
TEST_F(RaycastTest, BadRaysMeetNothing)
{
    AddPlaced<BoxCollider>("box", { { 0, 0, 5 } });
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), -1.0f));
    // Comparisons with NaN are false, so a plain "distance > maxDistance" rejection would let this
    // hit through.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), std::nanf("")));
    EXPECT_FALSE(Physics::Raycast({ std::nanf(""), 0, 0 }, Vector3::forward()));
    EXPECT_TRUE(Physics::RaycastAll(Vector3::zero(), { 0, 0, std::nanf("") }).empty());
}

// Bounds are aligned to the world axes and so grow as a shape turns: half sizes of 0.5 in x and z
// at 45 degrees reach 0.5 * 0.7071 * 2 = 0.7071. The scale of 2 makes the y extent 1.
TEST_F(RaycastTest, BoundsCoverTheTurnedShape)
{
    auto& box = AddPlaced<BoxCollider>("box", { { 1, 2, 3 }, { 0, 45, 0 }, { 1, 2, 1 } });
    EXPECT_TRUE(Near(box.bounds().center, { 1, 2, 3 }, 1e-5f));
    EXPECT_TRUE(Near(box.bounds().extents, { kHalfRoot2, 1, kHalfRoot2 }, 1e-5f));
    auto& capsule = AddPlaced<CapsuleCollider>("capsule", { {}, { 0, 0, 90 } });
    EXPECT_TRUE(Near(capsule.bounds().extents, { 1, 0.5f, 0.5f }, 1e-5f));
}

// The query on one collider ignores both the nearer box in the way and its own disabled state. The
// distance limit still applies: the near face at 1.5 is beyond 1.
TEST_F(RaycastTest, ColliderRaycastSeesOnlyItself)
{
    auto& near = AddPlaced<BoxCollider>("near", { { 0, 0, 2 } });
    auto& far = AddPlaced<BoxCollider>("far", { { 0, 0, 5 } });
    far.SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(far.Raycast(engine::Ray(Vector3::zero(), Vector3::forward()), hit, 10.0f));
    EXPECT_EQ(hit.collider, &far);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_FALSE(near.Raycast(engine::Ray(Vector3::zero(), Vector3::forward()), hit, 1.0f));
}

} // namespace
