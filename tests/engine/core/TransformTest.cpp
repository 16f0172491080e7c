/*
 * Checks how transforms combine position, rotation and scale through their parents, and how they
 * react to changes in the hierarchy. Each test builds a few objects, sets world or local values
 * and reads them back in the other space, with a small tolerance for float rounding. The last test
 * runs a table of changes against one leaf transform and checks that its change count and its
 * watcher react to changes that affect it and to no others.
 */
#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Compares each component separately with a tolerance of 1e-4, since rotations rarely give exact
// floats. A failure is reported at these lines, not at the caller's.
void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    engine::Player player;
};

TEST_F(TransformTest, WorldValuesComposeThroughParents)
{
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.transform());
    // The child's local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2, 0,
    // 0), then moved by 10 to (12, 0, 0).
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});

    ExpectNear(child.transform().position(), {12, 0, 0}); // forward of the parent is +x, scaled by 2
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().position()), {0, 0, 0});
    ExpectNear(parent.transform().TransformPoint({0, 0, 1}), {12, 0, 0});
    // Unlike a point, a direction takes only the rotation: neither the scale of 2 nor the offset
    // of 10 shows in the result.
    ExpectNear(parent.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});

    // Setting a world position has to be converted back through the parent's offset, rotation and
    // scale to read the same afterwards.
    child.transform().SetPosition({0, 5, 0});
    ExpectNear(child.transform().position(), {0, 5, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360)
{
    auto& object = GameObject::Create("object");
    // Negative angles come back with a full turn added: -30 gives 330 and -45 gives 315, while 270
    // is already in range.
    object.transform().SetEulerAngles({-30, 270, -45});
    Vector3 angles = object.transform().eulerAngles();
    ExpectNear(angles, {330, 270, 315});
    // A full turn reads back as 0, so 360 itself is outside the range.
    object.transform().SetLocalEulerAngles({0, 360, 0});
    ExpectNear(object.transform().localEulerAngles(), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValues)
{
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({5, 0, 0});
    auto& kept = GameObject::Create("kept");
    kept.transform().SetPosition({1, 1, 1});
    // By default the world position is kept and the local one is recomputed: 1 - 5 = -4 on x.
    kept.transform().SetParent(&parent.transform());
    ExpectNear(kept.transform().position(), {1, 1, 1});
    ExpectNear(kept.transform().localPosition(), {-4, 1, 1});

    auto& local = GameObject::Create("local");
    local.transform().SetPosition({1, 1, 1});
    // With false the local (1, 1, 1) is kept, so the object moves in the world to 5 + 1 = 6 on x.
    local.transform().SetParent(&parent.transform(), false);
    ExpectNear(local.transform().position(), {6, 1, 1});
}

TEST_F(TransformTest, SiblingOrderAndCycleRefusal)
{
    auto& parent = GameObject::Create("parent");
    auto& a = GameObject::Create("a", &parent.transform());
    auto& b = GameObject::Create("b", &parent.transform());
    auto& c = GameObject::Create("c", &parent.transform());
    // The order becomes c, a, b, which puts a at index 1.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(&parent.transform().GetChild(0), &c.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    // An index past the end is limited to the last place: the order becomes c, b, a, with a at 2
    // and b at 1.
    a.transform().SetSiblingIndex(99);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);

    parent.transform().SetParent(&a.transform()); // would make a cycle: refused
    // The refused call changes nothing: the parent is still a root and a is still its child.
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_TRUE(a.transform().IsChildOf(parent.transform()));
}

TEST_F(TransformTest, LookAtAndRotateAround)
{
    auto& object = GameObject::Create("object");
    // Done while the object is still at the origin, because the resulting direction depends on
    // where it stands.
    object.transform().LookAt(Vector3(0, 0, -10));
    ExpectNear(object.transform().forward(), {0, 0, -1});
    object.transform().SetPosition({1, 0, 0});
    // A positive quarter turn about up takes +x to -z, so (1, 0, 0) ends at (0, 0, -1).
    object.transform().RotateAround(Vector3::zero(), Vector3::up(), 90);
    ExpectNear(object.transform().position(), {0, 0, -1});
}

// Records how often it was told of a change.
struct CountingWatcher : engine::TransformWatcher {
    void TransformChanged() override { ++told; }
    // A running total; the test compares differences for each step and the full sum at the end.
    int told = 0;
};

TEST_F(TransformTest, ChangeCountMovesOnForOwnAndAncestorChangesOnly)
{
    auto& root = GameObject::Create("root");
    auto& middle = GameObject::Create("middle", &root.transform());
    auto& leaf = GameObject::Create("leaf", &middle.transform());
    auto& other = GameObject::Create("other");
    engine::Transform& watched = leaf.transform();
    CountingWatcher watcher;
    watched.AddWatcher(watcher);

    struct Step {
        const char* name;
        std::function<void()> change;
        // Whether the change affects the leaf's world values, and so must move its count and
        // notify the watcher.
        bool reachesLeaf;
    };
    // The steps run in order and build on each other. Moving the old grandparent has no effect
    // only because the step before it has put the middle object under another root. Reading comes
    // first to show that computing world values does not itself count as a change.
    const Step steps[] = {
        { "reading world values", [&] { (void)watched.position(), (void)watched.rotation(), (void)watched.lossyScale(); }, false },
        { "own position", [&] { watched.SetLocalPosition({ 1, 0, 0 }); }, true },
        { "own rotation", [&] { watched.Rotate({ 0, 10, 0 }); }, true },
        { "own scale", [&] { watched.SetLocalScale({ 2, 2, 2 }); }, true },
        { "the grand parent's position", [&] { root.transform().SetPosition({ 0, 5, 0 }); }, true },
        { "the parent's scale", [&] { middle.transform().SetLocalScale({ 1, 3, 1 }); }, true },
        { "a new parent", [&] { middle.transform().SetParent(&other.transform()); }, true },
        { "the old grand parent", [&] { root.transform().SetPosition({ 0, 9, 0 }); }, false },
        { "a sibling order", [&] { middle.transform().SetAsFirstSibling(); }, false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The count only has to differ, by whatever amount, but the watcher must be told exactly
        // once for each change that reaches the leaf.
        const auto before = watched.changeCount();
        const int toldBefore = watcher.told;
        step.change();
        EXPECT_EQ(watched.changeCount() != before, step.reachesLeaf);
        EXPECT_EQ(watcher.told - toldBefore, step.reachesLeaf ? 1 : 0);
    }

    // A transform made later never shows a count an earlier one had.
    const auto latest = watched.changeCount();
    // Counts grow across transforms, not within each one alone, so a remembered count cannot match
    // a transform created afterwards.
    EXPECT_GT(GameObject::Create("new").transform().changeCount(), latest);

    watched.RemoveWatcher(watcher);
    watched.SetLocalPosition({ 3, 0, 0 });
    // Six of the nine steps reach the leaf. The move just made would bring the total to 7 if the
    // watcher were still registered.
    EXPECT_EQ(watcher.told, 6);
}

} // namespace
