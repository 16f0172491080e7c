/*
 * Checks that physics queries give identical results with the broad phase on and with a plain scan
 * over the colliders. A seeded random world is altered, stepped and then queried, round after
 * round; each query runs once per mode, its results are gathered into an Answer, and the two are
 * compared exactly. A second test moves one box through its parents and looks for it with rays at
 * places computed by hand. The broad phase switch lives in the shared physics world, so code that
 * turns it off must turn it on again.
 */
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/Terrain.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Player;
using engine::QueryTriggerInteraction;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Ref;
using engine::SphereCollider;
using engine::Transform;
using engine::Vector3;
using engine::test::AddPlaced;
using engine::test::Pose;

engine::detail::PhysicsWorld& World() { return engine::detail::PhysicsWorld::Instance(); }

// The destructor runs however the test body ended, so a test that leaves early cannot hand the
// scan mode on to the next one.
class BroadPhaseTest : public ::testing::Test {
protected:
    ~BroadPhaseTest() override { World().SetBroadPhase(true); }
    Player player;
};

// Hits compare field by field and exactly: the broad phase only chooses what gets tested.
std::string Describe(const RaycastHit& hit)
{
    // Needs a hit with a collider, which it dereferences. The text keeps six decimals, so two hits
    // that differ slightly can read the same; equality is decided by Same, not by this string.
    return hit.collider->gameObject().name() + " at " + std::to_string(hit.distance) + " (" + std::to_string(hit.point.x)
        + ", " + std::to_string(hit.point.y) + ", " + std::to_string(hit.point.z) + ") normal ("
        + std::to_string(hit.normal.x) + ", " + std::to_string(hit.normal.y) + ", " + std::to_string(hit.normal.z) + ")";
}

bool Same(const RaycastHit& a, const RaycastHit& b)
{
    // Points and normals are compared per component because Vector3's own operator== accepts small
    // differences, which would hide a result that is only nearly the same.
    return a.collider == b.collider && a.rigidbody == b.rigidbody && a.distance == b.distance && a.point.x == b.point.x
        && a.point.y == b.point.y && a.point.z == b.point.z && a.normal.x == b.normal.x && a.normal.y == b.normal.y
        && a.normal.z == b.normal.z;
}

// Everything a query returned, as text: one line per hit or collider, "none" for a miss.
struct Answer {
    // Used for failure messages only and left out of the comparison.
    std::vector<std::string> lines;
    std::vector<RaycastHit> hits;
    std::vector<Collider*> colliders;
    // Order counts: the same hits in another sequence are a mismatch. The size check comes first
    // so that the loop can index both lists, and two misses, with empty lists, compare equal.
    bool operator==(const Answer& other) const
    {
        if (hits.size() != other.hits.size() || colliders != other.colliders)
            return false;
        for (size_t i = 0; i < hits.size(); ++i) {
            if (!Same(hits[i], other.hits[i]))
                return false;
        }
        return true;
    }
};

Answer FromHits(std::vector<RaycastHit> hits)
{
    Answer answer;
    // The text is built before the move below, which takes the hits out of the parameter.
    for (const RaycastHit& hit : hits)
        answer.lines.push_back(Describe(hit));
    answer.hits = std::move(hits);
    return answer;
}

Answer FromColliders(std::vector<Collider*> colliders)
{
    Answer answer;
    for (Collider* collider : colliders)
        answer.lines.push_back(collider->gameObject().name());
    answer.colliders = std::move(colliders);
    return answer;
}

// A seeded world of a few thousand colliders under a few nested groups, and a terrain; moved,
// switched off and on, re-parented, re-layered, destroyed and replaced between rounds of queries.
class RandomWorld {
public:
    // The order of draws from m_random defines the world, so adding, removing or moving one draw
    // changes everything after it. The standard distributions may also differ between library
    // implementations, so a seed reproduces a world only with the same library.
    explicit RandomWorld(unsigned seed)
        : m_random(seed)
    {
        for (int i = 0; i < 10; ++i) {
            // The first three groups are roots. Later ones hang under a random earlier group, so
            // chains of several levels arise, and the list is not empty by the time Index is
            // called on it.
            Transform* parent = i < 3 ? nullptr : &m_groups[Index(m_groups.size())]->transform();
            GameObject& group = GameObject::Create("group " + std::to_string(i), parent);
            group.transform().SetLocalPosition(Point(20.0f));
            group.transform().SetLocalEulerAngles({ 0.0f, Uniform(0.0f, 360.0f), Chance(0.3f) ? 20.0f : 0.0f });
            // The axes are drawn separately, so the scale is usually uneven, and turned objects
            // below such a group are distorted by it.
            if (Chance(0.3f))
                group.transform().SetLocalScale({ Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f) });
            m_groups.push_back(&group);
        }
        for (int i = 0; i < 2500; ++i)
            AddCollider();
        AddTerrain();
    }

    // One round of changes, about five in a hundred colliders touched.
    void Change(Player& player)
    {
        // Taken once, because AddCollider appends during the round. With 2500 entries the loops
        // below run 83, 25 and 12 times; entries of destroyed colliders stay in the list and still
        // count.
        const size_t count = m_colliders.size();
        for (size_t n = 0; n < count / 30; ++n) {
            Collider* collider = Pick();
            if (!collider)
                continue;
            Transform& transform = collider->transform();
            if (Chance(0.7f))
                transform.SetLocalPosition(transform.localPosition() + Point(0.3f)); // a step
            else
                transform.SetLocalPosition(Point(60.0f)); // a jump across the map
            if (Chance(0.3f))
                transform.Rotate({ Uniform(-30.0f, 30.0f), Uniform(-90.0f, 90.0f), 0.0f });
        }
        // Moves everything below the group without touching the colliders' own transforms, so the
        // broad phase has to notice a change made further up.
        if (Chance(0.5f)) {
            Transform& group = m_groups[Index(m_groups.size())]->transform();
            group.SetLocalPosition(group.localPosition() + Point(4.0f));
            group.Rotate({ 0.0f, Uniform(-45.0f, 45.0f), 0.0f });
        }
        for (size_t n = 0; n < count / 100; ++n) {
            // Each change makes its own pick, so one collider rarely gets them all, and a pick
            // that fell on a destroyed one is skipped. Both values of SetParent's second argument
            // are tried.
            if (Collider* collider = Pick()) {
                Transform* parent = Chance(0.2f) ? nullptr : &m_groups[Index(m_groups.size())]->transform();
                collider->transform().SetParent(parent, Chance(0.5f));
            }
            if (Collider* collider = Pick())
                collider->SetEnabled(!collider->enabled());
            if (Collider* collider = Pick())
                collider->gameObject().SetLayer(kLayers[Index(std::size(kLayers))]);
            if (Collider* collider = Pick())
                collider->SetIsTrigger(!collider->isTrigger());
        }
        for (size_t n = 0; n < count / 200; ++n) {
            if (Collider* collider = Pick())
                collider->gameObject().SetActive(!collider->gameObject().activeSelf());
            // Only boxes are resized; a pick of another shape leaves this step without effect.
            if (Collider* collider = Pick()) {
                if (auto* box = dynamic_cast<BoxCollider*>(collider))
                    box->SetSize({ Uniform(0.2f, 4.0f), Uniform(0.2f, 4.0f), Uniform(0.2f, 4.0f) });
            }
            // Immediate destruction must be reflected in the Ref at once, since the next pick may
            // land on the same entry. An object queued by Destroy still exists, which is why Pick
            // also checks for a pending request.
            if (Collider* collider = Pick())
                engine::Object::DestroyImmediate(collider->gameObject());
            if (Collider* collider = Pick())
                engine::Object::Destroy(collider->gameObject()); // gone at the end of the frame
            // One collider is added per pass even if nothing was destroyed, so the list grows: 12
            // entries in the first round.
            AddCollider();
        }
        if (Chance(0.2f)) {
            // Switching a group affects the whole subtree, and a later round may toggle it back.
            GameObject& group = *m_groups[Index(m_groups.size())];
            group.SetActive(!group.activeSelf());
        }
        if (Chance(0.3f))
            m_terrain->transform().SetLocalPosition(m_terrain->transform().localPosition() + Point(1.0f));
        if (Chance(0.3f)) {
            // One sample changes, but the full 5 by 5 block is written again.
            m_heights[Index(m_heights.size())] = Uniform(0.0f, 1.0f);
            m_data->SetHeights(0, 0, kTerrainSide, kTerrainSide, m_heights);
        }
        // Comes last, so the queries of the round see the world after the step, with the queued
        // destructions carried out.
        player.Step(0.02f);
    }

    // Height gets an eighth of the range, so Point(60) spans 60 either way across but only 7.5 up
    // or down, which keeps the world flat and crowded enough for queries to hit. The braces
    // matter: they fix the draws to left-to-right order, which function arguments would not.
    Vector3 Point(float range) { return { Uniform(-range, range), Uniform(-range / 8, range / 8), Uniform(-range, range) }; }
    Vector3 Direction()
    {
        if (Chance(0.3f))
            return Vector3::down(); // a ground probe: zero along two axes
        // Left unnormalised, so the queries also receive directions of varying length.
        return { Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f) };
    }
    // Half of the queries are unbounded, the others end after 1 to 80 units.
    float Distance() { return Chance(0.5f) ? engine::Mathf::Infinity : Uniform(1.0f, 80.0f); }
    int Mask() { return kMasks[Index(std::size(kMasks))]; }
    QueryTriggerInteraction Triggers()
    {
        static constexpr QueryTriggerInteraction kAll[] = { QueryTriggerInteraction::UseGlobal,
            QueryTriggerInteraction::Ignore, QueryTriggerInteraction::Collide };
        return kAll[Index(std::size(kAll))];
    }
    Quaternion Turn() { return Quaternion::Euler({ Uniform(0.0f, 360.0f), Uniform(0.0f, 360.0f), 0.0f }); }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }

private:
    static constexpr int kLayers[] = { 0, 2, 8, 9 };
    static constexpr int kMasks[] = { Physics::DefaultRaycastLayers, Physics::AllLayers, 1 << 8, (1 << 8) | (1 << 9) };
    static constexpr int kTerrainSide = 5;

    // The size must not be zero: size - 1 would wrap round to the largest value and the index
    // would run off the list.
    size_t Index(size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(m_random); }

    // A live collider, or null when the pick fell on one that is gone.
    Collider* Pick()
    {
        Ref<Collider>& picked = m_colliders[Index(m_colliders.size())];
        return picked && !picked->gameObject().IsDestroyRequested() ? picked.get() : nullptr;
    }

    void AddCollider()
    {
        Transform* parent = Chance(0.5f) ? &m_groups[Index(m_groups.size())]->transform() : nullptr;
        Pose pose { Point(60.0f), { Uniform(0.0f, 360.0f), Uniform(0.0f, 360.0f), 0.0f } };
        if (Chance(0.2f))
            pose.scale = { Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f) };
        // Entries are not erased from the list, so its size gives a name no earlier collider had,
        // and a failure message points to one object.
        const std::string name = "collider " + std::to_string(m_colliders.size());
        Collider* collider = nullptr;
        switch (Index(3)) {
        case 0: {
            auto& box = AddPlaced<BoxCollider>(name, pose, parent);
            box.SetSize({ Uniform(0.2f, 4.0f), Uniform(0.2f, 4.0f), Uniform(0.2f, 4.0f) });
            collider = &box;
            break;
        }
        case 1: {
            auto& sphere = AddPlaced<SphereCollider>(name, pose, parent);
            sphere.SetRadius(Uniform(0.1f, 2.0f));
            collider = &sphere;
            break;
        }
        default: {
            auto& capsule = AddPlaced<CapsuleCollider>(name, pose, parent);
            capsule.SetRadius(Uniform(0.1f, 1.0f));
            capsule.SetHeight(Uniform(0.5f, 5.0f));
            collider = &capsule;
            break;
        }
        }
        collider->gameObject().SetLayer(kLayers[Index(std::size(kLayers))]);
        collider->SetIsTrigger(Chance(0.1f));
        m_colliders.emplace_back(collider);
    }

    void AddTerrain()
    {
        m_data->SetHeightmapResolution(kTerrainSide);
        m_data->SetSize({ 100, 6, 100 });
        m_heights.assign(kTerrainSide * kTerrainSide, 0.0f);
        for (float& height : m_heights)
            height = Uniform(0.0f, 1.0f);
        m_data->SetHeights(0, 0, kTerrainSide, kTerrainSide, m_heights);
        GameObject& object = GameObject::Create("terrain");
        // Half of the 100 by 100 extent is subtracted on x and z to centre the terrain on the
        // origin, around which the points are drawn.
        object.transform().SetPosition({ -50, -4, -50 });
        object.AddComponent<engine::Terrain>().SetTerrainData(m_data);
        m_terrain = &object.AddComponent<engine::TerrainCollider>();
    }

    std::mt19937 m_random;
    // Plain pointers suffice because nothing here destroys a group; groups are only moved or
    // switched.
    std::vector<GameObject*> m_groups;
    // Colliders do get destroyed, so these are Refs, which Pick tests before use.
    std::vector<Ref<Collider>> m_colliders;
    // Shared with the Terrain component, so heights written in Change alter the terrain already in
    // the world.
    std::shared_ptr<engine::TerrainData> m_data = std::make_shared<engine::TerrainData>();
    std::vector<float> m_heights;
    // Kept out of m_colliders, so Pick cannot choose it for destruction or re-parenting.
    Collider* m_terrain = nullptr;
};

// Runs the query with the broad phase and with the scan over every collider and expects the
// same answer; returns how many hits or colliders it had.
template<typename Query>
size_t ExpectSameAnswer(const char* name, int round, Query&& query)
{
    // The query runs twice and must do the same both times, so it may not draw random numbers or
    // change the world.
    World().SetBroadPhase(true);
    const Answer fast = query();
    World().SetBroadPhase(false);
    const Answer scan = query();
    World().SetBroadPhase(true);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a count.
    EXPECT_TRUE(fast == scan) << name << " in round " << round << ":\n  broad phase: "
                              << ::testing::PrintToString(fast.lines) << "\n  scan: " << ::testing::PrintToString(scan.lines);
    // Agreement alone would not reveal a disabled collider reported in both modes, so that is
    // checked separately.
    for (const RaycastHit& hit : fast.hits)
        EXPECT_TRUE(hit.collider->isActiveAndEnabled()) << name << " met " << hit.collider->gameObject().name();
    for (const Collider* collider : fast.colliders)
        EXPECT_TRUE(collider->isActiveAndEnabled()) << name << " met " << collider->gameObject().name();
    return fast.hits.size() + fast.colliders.size();
}

TEST_F(BroadPhaseTest, EveryQueryAgreesWithTheScanOverEveryCollider)
{
    RandomWorld world(20261231);
    size_t found[6] = {};
    for (int round = 0; round < 25; ++round) {
        world.Change(player);
        for (int n = 0; n < 8; ++n) {
            // The parameters are drawn outside the lambdas, once per pass, so both runs of a query
            // get the same input and the six kinds share it.
            const Vector3 origin = world.Point(70.0f);
            const Vector3 direction = world.Direction();
            const float distance = world.Distance();
            const int mask = world.Mask();
            const QueryTriggerInteraction triggers = world.Triggers();
            const float radius = world.Uniform(0.05f, 3.0f);
            const Vector3 half { world.Uniform(0.1f, 3.0f), world.Uniform(0.1f, 3.0f), world.Uniform(0.1f, 3.0f) };
            const Quaternion turn = world.Turn();
            found[0] += ExpectSameAnswer("Raycast", round, [&] {
                RaycastHit hit;
                return FromHits(Physics::Raycast(origin, direction, hit, distance, mask, triggers)
                        ? std::vector<RaycastHit> { hit }
                        : std::vector<RaycastHit> {});
            });
            found[1] += ExpectSameAnswer("RaycastAll", round,
                [&] { return FromHits(Physics::RaycastAll(origin, direction, distance, mask, triggers)); });
            found[2] += ExpectSameAnswer("SphereCast", round, [&] {
                RaycastHit hit;
                return FromHits(Physics::SphereCast(origin, radius, direction, hit, distance, mask, triggers)
                        ? std::vector<RaycastHit> { hit }
                        : std::vector<RaycastHit> {});
            });
            found[3] += ExpectSameAnswer("BoxCast", round, [&] {
                RaycastHit hit;
                return FromHits(Physics::BoxCast(origin, half, direction, hit, turn, distance, mask, triggers)
                        ? std::vector<RaycastHit> { hit }
                        : std::vector<RaycastHit> {});
            });
            // The overlap queries have no sweep to help them meet things, so their extents are
            // multiplied by four, up to 12.
            found[4] += ExpectSameAnswer("OverlapBox", round,
                [&] { return FromColliders(Physics::OverlapBox(origin, half * 4.0f, turn, mask, triggers)); });
            found[5] += ExpectSameAnswer("OverlapSphere", round,
                [&] { return FromColliders(Physics::OverlapSphere(origin, radius * 4.0f, mask, triggers)); });
            // Stops after the first pass with a mismatch, as later rounds would mostly repeat it
            // in the output.
            if (HasFailure())
                return;
        }
    }
    // The comparison means something only where the queries meet things.
    for (size_t kind = 0; kind < std::size(found); ++kind)
        EXPECT_GT(found[kind], 40u) << "query kind " << kind;
}

TEST_F(BroadPhaseTest, ColliderMovedThroughItsParentIsFoundAtItsNewPlace)
{
    // Enough neighbours that the tree has depth.
    for (int i = 0; i < 200; ++i)
        AddPlaced<SphereCollider>("neighbour", { { static_cast<float>(i % 20) * 5.0f, 0, 20.0f + (i / 20) * 5.0f } });
    // The box starts at the origin under two parents there. The neighbours stand at z = 20 or
    // beyond, away from the probed places, so a ray finds the box or nothing.
    GameObject& grandParent = GameObject::Create("grand parent");
    GameObject& parent = GameObject::Create("parent", &grandParent.transform());
    auto& box = AddPlaced<BoxCollider>("box", {}, &parent.transform());
    // Casts straight down from 10 above the point and returns the collider met first, or null for
    // a miss.
    auto foundAt = [](Vector3 point) {
        RaycastHit hit;
        return Physics::Raycast(point + Vector3 { 0, 10, 0 }, Vector3::down(), hit) ? hit.collider : nullptr;
    };
    ASSERT_EQ(foundAt({ 0, 0, 0 }), &box);

    grandParent.transform().SetPosition({ -30, 0, 0 });
    EXPECT_EQ(foundAt({ 0, 0, 0 }), nullptr);
    EXPECT_EQ(foundAt({ -30, 0, 0 }), &box);

    parent.transform().SetLocalPosition({ 0, 0, -40 });
    EXPECT_EQ(foundAt({ -30, 0, 0 }), nullptr);
    // The offsets add up along the chain: -30 on x from the grand parent and -40 on z from the
    // parent.
    EXPECT_EQ(foundAt({ -30, 0, -40 }), &box);

    // Turning the grand parent swings the box round it.
    grandParent.transform().SetRotation(Quaternion::Euler({ 0, 90, 0 }));
    EXPECT_EQ(foundAt({ -30, 0, -40 }), nullptr);
    // A quarter turn about y carries the offset (0, 0, -40) to (-40, 0, 0), and -30 - 40 = -70.
    EXPECT_EQ(foundAt({ -70, 0, 0 }), &box);

    // Moved under another parent that then moves: it follows the new one only.
    GameObject& other = GameObject::Create("other");
    // With false the box keeps its local position of zero, so it jumps to the new parent's origin
    // instead of staying at x = -70.
    box.transform().SetParent(&other.transform(), false);
    EXPECT_EQ(foundAt({ 0, 0, 0 }), &box);
    other.transform().SetPosition({ 0, 0, -60 });
    // The former grand parent moves as well, to show that the box no longer reacts to it.
    grandParent.transform().SetPosition({ 0, 0, 0 });
    EXPECT_EQ(foundAt({ 0, 0, 0 }), nullptr);
    EXPECT_EQ(foundAt({ 0, 0, -60 }), &box);
    const auto near = Physics::OverlapSphere({ 0, 0, -60 }, 1.0f);
    // Asserted before near[0] is read, since indexing an empty list is undefined; it also requires
    // that the box is reported just once.
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], &box);
}

} // namespace
