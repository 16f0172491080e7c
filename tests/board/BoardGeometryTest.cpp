/*
 * Checks the geometry and lookup helpers under the board: packed cell keys, hex neighbours and
 * distances, flat collider footprints, layers, bone following, material overrides, equipment
 * placements, the prefab catalogue and layout poses. The grid tests are pure arithmetic on tables
 * of cases and need no scene. The others build game objects under a running player, call the
 * helper directly and read the result at once without stepping a frame. Several tests destroy an
 * object midway to show that a helper holding a handle to it falls back instead of using it.
 */
#include "board/BoardGridMath.h"
#include "board/BoardLayout.h"
#include "board/BoardPrefabCatalog.h"
#include "world/BoneFollower.h"
#include "board/BoxFootprintMath.h"
#include "board/ColliderBoundsHelper.h"
#include "board/EquipmentPlacementTable.h"
#include "board/LayerUtility.h"
#include "board/MaterialOverride.h"
#include "board/TransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using board::BoardGridMath;
using engine::Vector2Int;
using engine::Vector3;

// The row fills the upper 32 bits of the key and the column the lower 32 as an unsigned value. If
// a negative column kept its sign when widened, it would overwrite the row: (-1, 1) would give -1,
// the same key as (-1, -1).
TEST(BoardGridMath, PacksColumnLowAndRowHighWithoutSignSpill)
{
    struct Case {
        int x, y;
        std::int64_t key;
    };
    // For (-1, 1) the row adds 2^32 and the column 2^32 - 1, together 2^33 - 1. The last case puts
    // both halves at the ends of their range.
    const Case cases[] = {
        { 1, 0, 1 },
        { -1, 0, (std::int64_t { 1 } << 32) - 1 },
        { 0, 1, std::int64_t { 1 } << 32 },
        { 0, -1, -(std::int64_t { 1 } << 32) },
        { -1, 1, (std::int64_t { 1 } << 33) - 1 },
        { -1, -1, -1 },
        { -500, 499, (std::int64_t { 499 } << 32) + (std::int64_t { 1 } << 32) - 500 },
        { INT32_MIN, INT32_MAX, static_cast<std::int64_t>((std::uint64_t { 0x7FFFFFFF } << 32) | 0x80000000u) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(BoardGridMath::Pack(c.x, c.y), c.key);
        // Unpacking has to give the sign back to the column, so each key must return to its own
        // cell.
        EXPECT_EQ(BoardGridMath::Unpack(c.key), (Vector2Int { c.x, c.y }));
    }
}

// Odd rows are shifted by half a tile, so their diagonal neighbours lie one column further than
// those of even rows. Which table applies depends on the parity of the row alone.
TEST(BoardGridMath, OddRowsIncludingNegativeOnesTakeTheShiftedNeighbours)
{
    const auto even = BoardGridMath::NeighbourCellOffsets(0);
    const auto odd = BoardGridMath::NeighbourCellOffsets(1);
    EXPECT_EQ(even[4], (Vector2Int { -1, 1 }));
    EXPECT_EQ(even[5], (Vector2Int { -1, -1 }));
    EXPECT_EQ(odd[4], (Vector2Int { 1, 1 }));
    EXPECT_EQ(odd[5], (Vector2Int { 1, -1 }));
    // The data pointers are compared, so a row must get the very same table and not an equal copy.
    // Negative rows need care because -1 % 2 is -1 in C++, and a test for a remainder of 1 would
    // treat row -1 as even.
    EXPECT_EQ(BoardGridMath::NeighbourCellOffsets(-1).data(), odd.data());
    EXPECT_EQ(BoardGridMath::NeighbourCellOffsets(-3).data(), odd.data());
    EXPECT_EQ(BoardGridMath::NeighbourCellOffsets(-2).data(), even.data());
    // The packed offsets must keep the order of the cell offsets, so that one index means the same
    // neighbour in both.
    const auto keys = BoardGridMath::NeighbourOffsets(-1);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(keys[i], BoardGridMath::Pack(odd[i]));
    // Every neighbour is one step away.
    for (int row : { -3, -2, -1, 0, 1, 2 }) {
        // The offset is added to the cell before packing. Adding two keys could carry into the
        // row: Pack(4, 0) + Pack(-1, 0) is 2^32 + 3, which unpacks to (3, 1) and not (3, 0).
        for (Vector2Int offset : BoardGridMath::NeighbourCellOffsets(row))
            EXPECT_TRUE(BoardGridMath::AreAdjacent(BoardGridMath::Pack(4, row), BoardGridMath::Pack(Vector2Int { 4, row } + offset)));
    }
}

TEST(BoardGridMath, HexDistances)
{
    struct Case {
        Vector2Int a, b;
        int distance;
    };
    // From (0, 0) to (1, 1): q is 1 - floor(1 / 2) = 1, r is 1 and s is -2, so the largest
    // difference gives 2. The cell (-1, 1) has q = -1, r = 1 and s = 0, which gives 1. The cases
    // with negative rows fail if the halving rounds towards zero.
    const Case cases[] = {
        { { 0, 0 }, { 0, 0 }, 0 },
        { { 0, 0 }, { 0, 1 }, 1 },
        { { 0, 0 }, { -1, 1 }, 1 },
        { { 0, 0 }, { 1, 1 }, 2 },
        { { 0, 0 }, { 0, 2 }, 2 },
        { { -1, -1 }, { 0, -1 }, 1 },
        { { 0, -1 }, { 0, 0 }, 1 },
        { { 0, 0 }, { 5, 0 }, 5 },
        { { 0, 0 }, { 0, 6 }, 6 },
        { { 0, -3 }, { 0, 3 }, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", " << c.b.y << ")");
        EXPECT_EQ(BoardGridMath::HexDistance(BoardGridMath::Pack(c.a), BoardGridMath::Pack(c.b)), c.distance);
        // Swapping the ends must not change the distance.
        EXPECT_EQ(BoardGridMath::HexDistance(BoardGridMath::Pack(c.b), BoardGridMath::Pack(c.a)), c.distance);
    }
    // Adjacent means a distance of exactly one, so a cell is not its own neighbour.
    EXPECT_FALSE(BoardGridMath::AreAdjacent(BoardGridMath::Pack(2, 2), BoardGridMath::Pack(2, 2)));
    int q = 0, r = 0, s = 0;
    BoardGridMath::OffsetToCube(0, -1, q, r, s);
    EXPECT_EQ(q, 1) << "floor(-1 / 2) is -1";
    // The three cube coordinates always cancel out; here they are 1, -1 and 0.
    EXPECT_EQ(q + r + s, 0);
}

TEST(BoardGridMath, LocalPositionsShiftsAndCentroids)
{
    // Rows run towards negative z, so row 1 lies at -1.75, and the height stays zero.
    EXPECT_EQ(BoardGridMath::CellToLocal(2, 1, 1.0f, 2.0f), (Vector3 { 4.5f, 0.0f, -1.75f }));
    // The first cell is the origin whatever the sizes passed.
    EXPECT_EQ(BoardGridMath::CellToLocal(0, 0, 7.0f, 3.0f), Vector3::zero());
    // An odd row is moved by the given amount, with a sign that follows the first argument: 3
    // gives +0.25 and 2 gives -0.25. An even row stays where it is.
    EXPECT_FLOAT_EQ(BoardGridMath::OddRowShift(3, 1, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(BoardGridMath::OddRowShift(2, 1, 0.25f), -0.25f);
    EXPECT_FLOAT_EQ(BoardGridMath::OddRowShift(2, 2, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(BoardGridMath::OddRowShift(3, 1, 0.0f), 0.0f);
    // No points give zero instead of a division by a count of zero.
    EXPECT_EQ(BoardGridMath::Centroid({}), Vector3::zero());
    const Vector3 points[] = { { 0, 0, 0 }, { 2, 4, 6 } };
    EXPECT_EQ(BoardGridMath::Centroid(points), (Vector3 { 1, 2, 3 }));
    // With the flag set the value is multiplied by the x size, 2 * 3 = 6; without it the value
    // passes through unchanged.
    EXPECT_FLOAT_EQ(BoardGridMath::ScaleByTileWidth({ true, { 3, 1, 1 } }, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(BoardGridMath::ScaleByTileWidth({ false, { 3, 1, 1 } }, 2.0f), 2.0f);
}

// Keeps a player alive around tests that create game objects. The aliases let this one class serve
// two suites, each named after its subject.
class BoardSceneTest : public testing::Test {
protected:
    engine::Player player;
};

using ColliderFootprint = BoardSceneTest;

TEST_F(ColliderFootprint, FlatContainmentIgnoresHeightAndFollowsRotationAndScale)
{
    engine::GameObject& object = engine::GameObject::Create("Box");
    auto& box = object.AddComponent<engine::BoxCollider>();
    // The x size of 2 doubles to 4 under the scale and the z size is already 4. After the quarter
    // turn both half widths are still 2, so the limits tested lie just inside and just outside 2.
    box.SetSize({ 2, 1, 4 });
    object.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    object.transform().SetLocalScale({ 2, 1, 1 });
    // Rotated a quarter turn and scaled: the box spans x -2 .. 2 and z -2 .. 2.
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The heights 50 and -3 are far outside the box, yet these points count as inside because only
    // x and z are compared.
    const Case cases[] = {
        { { 0, 50, 0 }, true },
        { { 1.99f, -3, 0 }, true },
        { { 2.01f, 0, 0 }, false },
        { { 0, 0, 1.99f }, true },
        { { 0, 0, 2.01f }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        EXPECT_EQ(board::ColliderBoundsHelper::ColliderContainsFlat(box, c.point), c.inside);
    }

    engine::GameObject& ball = engine::GameObject::Create("Ball");
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(1.0f);
    ball.transform().SetLocalScale({ 2, 1, 3 });
    // The radius of 1 grows by the largest scale, 3, even along x where the scale is only 2, so
    // the limit is 3 in every direction.
    EXPECT_TRUE(board::ColliderBoundsHelper::ColliderContainsFlat(sphere, { 2.99f, 0, 0 })) << "radius times the largest scale";
    EXPECT_FALSE(board::ColliderBoundsHelper::ColliderContainsFlat(sphere, { 3.01f, 0, 0 }));
}

TEST_F(ColliderFootprint, TheFirstSphereOrBoxDecidesTheFootprint)
{
    engine::GameObject& object = engine::GameObject::Create("Object");
    auto& helper = object.AddComponent<board::ColliderBoundsHelper>();
    Vector3 centre;
    float halfX = 0, halfZ = 0;
    bool circular = false;
    // Without a sphere or box there is no footprint, and the result is false.
    EXPECT_FALSE(helper.TryGetFootprint(centre, halfX, halfZ, circular)) << "no collider";

    // The box is added before the sphere, so it is found first and the sphere's radius of 5 plays
    // no part.
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({ 2, 1, 0.01f });
    object.AddComponent<engine::SphereCollider>().SetRadius(5);
    object.transform().SetLocalScale({ 3, 1, 1 });
    EXPECT_FALSE(helper.TryGetFootprint(centre, halfX, halfZ, circular)) << "a flat box decides and is too thin";
    // The outputs are filled in even when the result is false: half of 2 times the scale of 3 is
    // 3. Callers must go by the result and not by the values.
    EXPECT_FLOAT_EQ(halfX, 3.0f);
    EXPECT_FALSE(circular);
    // Now both half widths are large enough, and the same box gives a valid footprint.
    box.SetSize({ 2, 1, 2 });
    EXPECT_TRUE(helper.TryGetFootprint(centre, halfX, halfZ, circular));
    EXPECT_FLOAT_EQ(halfZ, 1.0f);
}

TEST_F(ColliderFootprint, BoxDistancesSkipBoxesThatHoldThePoint)
{
    engine::GameObject& a = engine::GameObject::Create("A");
    auto& near = a.AddComponent<engine::BoxCollider>();
    near.SetSize({ 2, 2, 2 });
    engine::GameObject& b = engine::GameObject::Create("B");
    b.transform().SetPosition({ 10, 0, 0 });
    auto& far = b.AddComponent<engine::BoxCollider>();
    far.SetSize({ 2, 2, 2 });

    // The height of 7 is ignored. The box reaches to x = 1, so the point at x = 4 is 3 away.
    EXPECT_FLOAT_EQ(board::BoxFootprintMath::FlatDistanceToBox({ 4, 7, 0 }, near), 3.0f);
    std::vector<engine::Ref<engine::BoxCollider>> boxes { near, far };
    float result = 0;
    EXPECT_TRUE(board::BoxFootprintMath::TryNearestBoxDistance(boxes, { 0, 0, 0 }, 2.0f, result))
        << "the box holding the point does not count";
    // The far box begins at x = 9, and that distance of 9 is divided by the 2 passed in, which
    // gives 4.5.
    EXPECT_FLOAT_EQ(result, 4.5f);
    std::vector<engine::Ref<engine::BoxCollider>> holding { near };
    // A list whose only box holds the point has nothing left to measure and answers false, just as
    // an empty list does.
    EXPECT_FALSE(board::BoxFootprintMath::TryNearestBoxDistance(holding, { 0, 0, 0 }, 1.0f, result));
    EXPECT_FALSE(board::BoxFootprintMath::TryNearestBoxDistance({}, { 0, 0, 0 }, 1.0f, result));
    // An empty list gives a small positive number instead of zero, so the result can be used as a
    // divisor.
    EXPECT_FLOAT_EQ(board::BoxFootprintMath::FarthestFlatDistance({}, Vector3::zero()), 0.0001f);
    // Only x and z are blended; the height of the first point, 5, is kept.
    EXPECT_EQ(board::BoxFootprintMath::LerpFlat({ 2, 5, 2 }, { 0, 1, 0 }, 0.5f), (Vector3 { 1, 5, 1 }));
    // Seen from the left, a point beyond the box's right face reaches past it; one in front does not.
    EXPECT_TRUE(board::BoxFootprintMath::ReachesPast({ 12, 0, 0 }, { -5, 0, 0 }, holding, 0.0f));
    // The box spans x from -1 to 1, which is 4 to 6 units from the viewer at -5. The point at 12
    // is 17 units away and the one at -3 only 2.
    EXPECT_FALSE(board::BoxFootprintMath::ReachesPast({ -3, 0, 0 }, { -5, 0, 0 }, holding, 0.0f));
}

using BoardUtilities = BoardSceneTest;

TEST_F(BoardUtilities, LayersReachEveryDepthAndTheFirstChildIsFound)
{
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& child = engine::GameObject::Create("Child", &root.transform());
    engine::GameObject& grandchild = engine::GameObject::Create("Grandchild", &child.transform());
    engine::GameObject& deepest = engine::GameObject::Create("Deepest", &grandchild.transform());
    // Three levels below the root are checked, since a helper that handled only direct children
    // would miss the last two objects.
    board::LayerUtility::SetLayerRecursive(root, board::LayerUtility::BoardLayer);
    for (engine::GameObject* object : { &root, &child, &grandchild, &deepest })
        EXPECT_EQ(object->layer(), 11) << object->name();
    // A mask is one bit shifted by the layer number: 1 << 11 is 2048 and 1 << 10 is 1024.
    EXPECT_EQ(board::LayerUtility::BoardLayerMask, 2048);
    EXPECT_EQ(board::LayerUtility::OverlayLayerMask, 1024);
    EXPECT_EQ(board::TransformUtility::FirstChild(root.transform()), &child.transform());
    // An object without children gives null, so the result must be checked before use.
    EXPECT_EQ(board::TransformUtility::FirstChild(deepest.transform()), nullptr);
}

TEST_F(BoardUtilities, TheBoneFollowerSnapsToALiveBoneOnly)
{
    engine::GameObject& bone = engine::GameObject::Create("Bone");
    bone.transform().SetPosition({ 1, 2, 3 });
    engine::GameObject& model = engine::GameObject::Create("Model");
    model.transform().SetLocalScale({ 5, 5, 5 });
    auto& follower = model.AddComponent<world::BoneFollower>();
    // Init moves the model at once, without a frame, and here also replaces its scale of 5 by one.
    follower.Init(&bone.transform(), 1, 2, true);
    EXPECT_EQ(model.transform().position(), (Vector3 { 1, 2, 3 }));
    EXPECT_EQ(model.transform().localScale(), Vector3::one());
    // Destroyed immediately, so the bone is already gone when the next snap runs.
    engine::Object::DestroyImmediate(&bone);
    // Moved off the bone's last position, so that a follower still using it would show.
    model.transform().SetPosition({ 9, 9, 9 });
    follower.SnapToTarget();
    EXPECT_EQ(model.transform().position(), (Vector3 { 9, 9, 9 }));
}

TEST_F(BoardUtilities, AMaterialOverrideFillsEverySlot)
{
    engine::GameObject& object = engine::GameObject::Create("Model");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto standard = engine::Shader::Find("Standard");
    // Three slots, so that an override which replaced only the first one would fail.
    renderer.SetSharedMaterials({ std::make_shared<engine::Material>(standard), std::make_shared<engine::Material>(standard),
        std::make_shared<engine::Material>(standard) });
    engine::GameObject& child = engine::GameObject::Create("Child", &object.transform());
    // This child renderer has no material of its own and shows that the override also reaches
    // children and fills a bare renderer.
    auto& bare = child.AddComponent<engine::MeshRenderer>();
    auto& materialOverride = object.AddComponent<board::MaterialOverride>();
    // Applied before a material is set: the existing slots must be left alone rather than cleared.
    materialOverride.Apply();
    EXPECT_EQ(renderer.sharedMaterials().size(), 3u) << "nothing without a material";
    materialOverride.material = std::make_shared<engine::Material>(standard);
    materialOverride.Apply();
    // Pointers are compared: the slots share the one material, so a later change to it shows in
    // all of them.
    for (const auto& slot : renderer.sharedMaterials())
        EXPECT_EQ(slot, materialOverride.material);
    EXPECT_EQ(bare.sharedMaterial(), materialOverride.material);
}

TEST_F(BoardUtilities, EquipmentPlacementsBySideTypeAndDefaults)
{
    engine::GameObject& object = engine::GameObject::Create("Table");
    auto& table = object.AddComponent<board::EquipmentPlacementTable>();
    engine::GameObject& sword = engine::GameObject::CreatePrefab("Sword");
    engine::GameObject& spear = engine::GameObject::CreatePrefab("Spear");
    board::EquipmentPlacement placement;
    // With neither an entry nor a default prefab there is nothing to place, and the call answers
    // false.
    EXPECT_FALSE(table.TryGetPlacement(1, true, placement)) << "no prefab at all";

    table.defaultPrefab = sword;
    // An entry for unit type 3 on the other side only. Asking for the own side must fall back to
    // it before the table's defaults are used.
    board::EquipmentPlacementEntry otherSide;
    otherSide.UnitType = 3;
    otherSide.OwnSide = false;
    otherSide.Prefab = spear;
    otherSide.FirstRotation = { 0, 90, 0 };
    table.entries.push_back(otherSide);
    ASSERT_TRUE(table.TryGetPlacement(3, true, placement)) << "the other side's entry serves";
    EXPECT_EQ(placement.prefab.get(), &spear);
    // The rotation is given in degrees and returned as a quaternion, so the two are compared by
    // the angle between them, which leaves room for rounding.
    EXPECT_NEAR(engine::Quaternion::Angle(placement.firstRotation, engine::Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);

    // No entry has type 4, so prefab and position both come from the table itself.
    ASSERT_TRUE(table.TryGetPlacement(4, true, placement)) << "the table's own values";
    EXPECT_EQ(placement.prefab.get(), &sword);
    EXPECT_FLOAT_EQ(placement.firstPosition.x, 286.4f);

    // The entry for type 3 stays in the list, but its prefab handle is now empty.
    engine::Object::DestroyImmediate(&spear);
    ASSERT_TRUE(table.TryGetPlacement(3, false, placement));
    EXPECT_EQ(placement.prefab.get(), &sword) << "a destroyed entry prefab gives the table's";
    // An excluded type is refused even though the table has a default prefab that could serve.
    EXPECT_FALSE(table.TryGetPlacement(board::EquipmentPlacementTable::ExcludedUnitTypes[1], true, placement));
}

TEST_F(BoardUtilities, ThePrefabCatalogueAtEveryKindBoundary)
{
    board::BoardPrefabCatalog catalog;
    EXPECT_EQ(catalog.PrefabForKindOrDefault(1), nullptr) << "an empty catalogue answers none";
    std::vector<engine::GameObject*> prefabs;
    // These names must stand in the same order as the slots below, because the two lists are
    // paired by index.
    for (const char* name : { "Default", "A", "B", "C", "D", "E", "F", "G", "H", "I", "Extra" })
        prefabs.push_back(&engine::GameObject::CreatePrefab(name));
    engine::Ref<engine::GameObject>* slots[] = { &catalog.defaultPrefab, &catalog.prefabA, &catalog.prefabB, &catalog.prefabC,
        &catalog.prefabD, &catalog.prefabE, &catalog.prefabF, &catalog.prefabG, &catalog.prefabH, &catalog.prefabI,
        &catalog.extraPrefab };
    for (size_t i = 0; i < prefabs.size(); ++i)
        *slots[i] = prefabs[i];

    struct Case {
        int kind;
        const char* slot; // null: no slot
    };
    // Each range is tested at its ends and just past them. Kind 23 is a hole in the range of D,
    // which covers 9 to 22 and 24 to 30, and F covers 32, 48 and 52 to 57 around other slots.
    // Kinds 0, 2, 31 and those from 58 on tested here have no slot.
    const Case cases[] = { { 0, nullptr }, { 1, "A" }, { 2, nullptr }, { 3, "B" }, { 4, "B" }, { 5, "C" }, { 8, "C" },
        { 9, "D" }, { 22, "D" }, { 23, "E" }, { 24, "D" }, { 30, "D" }, { 31, nullptr }, { 32, "F" }, { 33, "G" },
        { 47, "G" }, { 48, "F" }, { 49, "H" }, { 50, "H" }, { 51, "I" }, { 52, "F" }, { 57, "F" }, { 58, nullptr },
        { 255, nullptr } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        const auto kind = static_cast<std::uint8_t>(c.kind);
        engine::GameObject* slot = catalog.PrefabForKind(kind);
        if (c.slot) {
            // Stops the test before a missing prefab would be dereferenced for its name.
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->name(), c.slot);
        } else
            EXPECT_EQ(slot, nullptr);
        // A kind without a slot gets the default here, while PrefabForKind above answers null for
        // it.
        EXPECT_EQ(catalog.PrefabForKindOrDefault(kind)->name(), c.slot ? c.slot : "Default");
    }
    // Index 5 is E, the prefab for kind 23, and index 10 is the extra one.
    engine::Object::DestroyImmediate(prefabs[5]);
    engine::Object::DestroyImmediate(prefabs[10]);
    EXPECT_EQ(catalog.PrefabForKindOrDefault(23)->name(), "Default") << "a destroyed slot falls back";
    EXPECT_EQ(catalog.ExtraPrefabOrDefault()->name(), "Default");
}

TEST_F(BoardUtilities, ALayoutPoseNeverScalesToZero)
{
    board::BoardLayout& layout = engine::GameObject::Create("Layout").AddComponent<board::BoardLayout>();
    // The layout has no model child yet, so this call must simply find nothing to pose.
    layout.ApplyPose();
    engine::GameObject& model = engine::GameObject::Create("Model", &layout.transform());
    // A scale of zero would flatten the model to a point and could not be inverted, so it is
    // raised to 0.001 on each axis.
    layout.uniformScale = 0.0f;
    layout.localEuler = { 0, 45, 0 };
    layout.ApplyPose();
    // The pose lands on the child model, so that is where scale and rotation are read.
    EXPECT_EQ(model.transform().localScale(), (Vector3 { 0.001f, 0.001f, 0.001f }));
    EXPECT_NEAR(engine::Quaternion::Angle(model.transform().localRotation(), engine::Quaternion::Euler(0, 45, 0)), 0.0f, 1e-3f);
}

} // namespace
