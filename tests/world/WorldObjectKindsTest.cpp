/*
 * Runs one set of tests over five kinds of placed world object, which differ in the constants of
 * their Traits, and adds tests for the behaviour they share. A name made of a letter and a variant
 * goes to the spawner, which copies the prefab; the registry pools the copies by variant, and the
 * map puts them on the ground and finds them by cell. Removing an object sends it back through its
 * reset to the pool, so later placements may get the same object. The last suite covers the two
 * kinds that can carry an anchor.
 */
#include "world/MapCellObject.h"
#include "world/WorldLayerUtility.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectK.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectPrefabs.h"
#include "world/WorldObjectS.h"
#include "world/WorldObjectW.h"

#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/placement/PositionKey.h"
#include "foundation/TypeHandlerRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/PlacementWorldFakes.h"

#include "world/AreaFollower.h"
#include "world/WorldAnchorProvider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using engine::Vector3;

// Not 0, so that an object snapped to the ground can be told from one given height 0 because no
// ground was found.
constexpr float kGroundTop = 1.5f;
// Where a prefab's copy stands before anything moves it.
const Vector3 kPrefabPosition(4.0f, 7.0f, 4.0f);

// Ground of kind 1 over the square of 200 around the origin.
void MakeGround()
{
    engine::GameObject& object = engine::GameObject::Create("Ground");
    object.SetLayer(world::WorldLayerUtility::GroundLayer);
    // The box is 1 high, so its centre lies half a unit below its top, at 1.0. Its edges are 100
    // from the origin in x and z, which leaves a point such as x = 500 without ground.
    object.transform().SetPosition(Vector3(0.0f, kGroundTop - 0.5f, 0.0f));
    object.AddComponent<engine::BoxCollider>().SetSize(Vector3(200.0f, 1.0f, 200.0f));
    object.AddComponent<world::MapCellObject>().SetCellKind(1);
}

template<typename T>
class WorldObjectKindTest : public ::testing::Test {
protected:
    WorldObjectKindTest()
    {
        // A constructor's body runs after the members are initialised, so the player already
        // exists when the ground is created.
        MakeGround();
    }

    // The name of the kind with the variant, and its prefab in the content.
    std::string Name(int variant)
    {
        std::string name = std::string(1, T::Traits.letter) + std::to_string(variant);
        // The prefab is registered at the first use of its name. A test that needs a missing
        // prefab must therefore write the name out and not call this.
        if (!content.prefabs.contains(name)) {
            engine::GameObject& prefab = world::WorldObjectPrefabs::PlacedObject<T>(name);
            prefab.transform().SetPosition(kPrefabPosition);
            content.prefabs[name] = &prefab;
        }
        return name;
    }

    engine::Player player;
    engine::Container container;
    foundation::ContainerPrefabInstantiator instantiator{container};
    support::FakePrefabSource content;
    world::WorldObjectSpawner<T> spawner {instantiator, content};
    foundation::TypeHandlerRegistry handlers;
    world::PlacedObjectRegistry<T> registry {handlers, spawner};
    support::SquareViewGrid view;
    world::GroundProbeService ground;
    // The spawner, the registry and the map are each constructed with members declared above them,
    // so this order has to be kept.
    world::WorldObjectMap<T> map {registry, handlers, view, ground};
};

using Kinds = ::testing::Types<world::WorldObjectK, world::WorldObjectS, world::WorldObjectW, world::WorldObjectH,
    world::WorldObjectM>;
TYPED_TEST_SUITE(WorldObjectKindTest, Kinds);

TYPED_TEST(WorldObjectKindTest, TheFactoryMakesTheNamedPrefabWithItsVariantAsPoolKey)
{
    // The fixture depends on TypeParam, so the test bodies have to reach its members through
    // this->; the plain names would not be looked up in the base class.
    constexpr auto traits = TypeParam::Traits;
    TypeParam& item = this->spawner.Create(this->Name(12), Vector3(2.0f, 30.0f, -3.0f));
    EXPECT_EQ(item.PoolKey(), 12);
    EXPECT_EQ(this->content.asked.back(), std::pair(traits.content, this->Name(12)));
    // Kinds that snap on spawn land on the ground below the requested point, here from height 30
    // down to 1.5. The others ignore the requested position and stay where the prefab stood.
    EXPECT_EQ(item.transform().position(), traits.snapsOnSpawn ? Vector3(2.0f, kGroundTop, -3.0f) : kPrefabPosition);
    EXPECT_EQ(item.ObjectName(), traits.keepsName ? this->Name(12) : "");
    // 0 and 255 are the ends of the accepted variants; 256 is among the refused names of the next
    // test.
    EXPECT_EQ(this->spawner.Create(this->Name(0), Vector3::zero()).PoolKey(), 0);
    EXPECT_EQ(this->spawner.Create(this->Name(255), Vector3::zero()).PoolKey(), 255);
}

TYPED_TEST(WorldObjectKindTest, ANameThatGivesNoObjectIsLoggedOrThrown)
{
    engine::LogCapture log;
    const std::string letter(1, TypeParam::Traits.letter);
    // Four ways to fail: no number, a number above 255, a letter in front of the number, and a
    // well-formed name without a prefab.
    for (const std::string& bad : { letter, letter + "256", letter + "x1", letter + "9" /* no prefab */ }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(this->spawner.TrySpawn(bad, Vector3::zero()), nullptr);
        EXPECT_THROW(this->spawner.Create(bad, Vector3::zero()), std::runtime_error);
    }
    // This prefab exists and carries the right component, so the refusal comes from the letter.
    // The kind with the letter k needs a different foreign name from the rest.
    const std::string otherLetter = TypeParam::Traits.letter == 'k' ? "s1" : "k1";
    this->content.prefabs[otherLetter] = &world::WorldObjectPrefabs::PlacedObject<TypeParam>(otherLetter);
    EXPECT_EQ(this->spawner.TrySpawn(otherLetter, Vector3::zero()), nullptr) << "another kind's name";
    EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
}

TYPED_TEST(WorldObjectKindTest, TheMapPlacesOnTheGroundAndRemovesByCell)
{
    // The key is made from x and z alone, so an object is found by its place whatever its height.
    const std::int64_t cell = foundation::PositionKey::Of(10.0f, -20.0f);
    this->map.Place(this->Name(3), Vector3(10.0f, 0.0f, -20.0f));
    TypeParam* placed = this->map.Get(cell);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), Vector3(10.0f, kGroundTop, -20.0f));
    EXPECT_EQ(placed->transform().parent(), &this->registry.Root()->transform());

    this->map.Place(this->Name(4), Vector3(10.0f, 5.0f, -20.0f));
    EXPECT_EQ(this->map.Get(cell), placed) << "the first object keeps the cell";

    ASSERT_TRUE(this->map.Remove(cell));
    EXPECT_EQ(this->map.Get(cell), nullptr);
    // The pointer stays valid after the removal, because the object is pooled and not destroyed.
    // Its reset also moves it to the origin.
    EXPECT_FALSE(placed->gameObject().activeSelf()) << "back in the pool, hidden";
    EXPECT_EQ(placed->transform().position(), Vector3::zero());
    EXPECT_FALSE(this->map.Remove(cell));

    // The variant is the pool key, so variant 3 has to be asked for again to get the idle object
    // back.
    this->map.Place(this->Name(3), Vector3(-30.0f, 0.0f, 5.0f));
    EXPECT_EQ(this->map.Get(foundation::PositionKey::Of(-30.0f, 5.0f)), placed) << "the idle object is reused";
    EXPECT_TRUE(placed->gameObject().activeSelf());
    EXPECT_EQ(placed->transform().position(), Vector3(-30.0f, kGroundTop, 5.0f));
}

TYPED_TEST(WorldObjectKindTest, PendingPlacementsSkipObstaclesAndPruneWhatLeftTheView)
{
    engine::LogCapture log;
    engine::GameObject& rock = engine::GameObject::Create("Rock");
    // The rock stands on the x and z of the second placement, with its centre above the ground's
    // top, so that point is blocked while the origin is free.
    rock.transform().SetPosition(Vector3(40.0f, kGroundTop + 0.5f, 0.0f));
    rock.AddComponent<engine::BoxCollider>();
    this->map.AddPending({ 0.0f, 0.0f, this->Name(1) });
    this->map.AddPending({ 40.0f, 0.0f, this->Name(2) });
    this->map.ApplyPending();
    EXPECT_EQ(this->map.PlacedCount(), 1u);
    EXPECT_NE(this->map.Get(foundation::PositionKey::Of(0.0f, 0.0f)), nullptr);
    EXPECT_FALSE(log.Messages(engine::LogType::Info).empty()) << "the blocked placement is logged";

    // No placement is added here. The call still checks the placed objects against the moved view
    // and removes the one that fell outside.
    this->view.centre = Vector3(500.0f, 0.0f, 500.0f);
    this->map.ApplyPending();
    EXPECT_EQ(this->map.PlacedCount(), 0u);
}

} // namespace

namespace {

TEST(WorldObject, TheStateShowsOneVisualAndThePoolsResetDestroysTheAttachedObject)
{
    engine::Player player;
    auto& object = engine::GameObject::Create("k1").AddComponent<world::WorldObjectK>();
    engine::GameObject& off = engine::GameObject::Create("Off");
    engine::GameObject& on = engine::GameObject::Create("On");
    // The first visual belongs to state 0, the second to the states 1 and 2 used below.
    object.SetVisuals(&off, &on);
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    object.transform().SetPosition(Vector3(3.0f, 1.0f, 3.0f));

    object.SetState(1, &marker);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_EQ(object.Attached(), &marker);

    // The handle is taken before the reset, because a raw pointer cannot tell that its object is
    // gone. The Step lets a frame pass before the handle is read.
    engine::Ref<engine::GameObject> markerRef(&marker);
    object.ReturnToPool();
    player.Step(0.02f);
    EXPECT_FALSE(markerRef) << "the attached object is destroyed";
    EXPECT_TRUE(off.activeSelf());
    EXPECT_FALSE(on.activeSelf());
    EXPECT_EQ(object.State(), 0);
    EXPECT_EQ(object.transform().position(), Vector3::zero());
    EXPECT_FALSE(object.gameObject().activeSelf());

    // The object still refers to this visual after its destruction, so SetState has to check it
    // before use and must hide the other one all the same.
    engine::Object::DestroyImmediate(on);
    object.SetState(2, nullptr); // a visual that is gone is skipped
    EXPECT_FALSE(off.activeSelf());
}

TEST(WorldObject, PlaceOnGroundSnapsTheCallersPositionToo)
{
    engine::Player player;
    MakeGround();
    auto& object = engine::GameObject::Create("w1").AddComponent<world::WorldObjectW>();
    Vector3 position(5.0f, 40.0f, -6.0f);
    // The position is passed by reference and written back, so 40 becomes 1.5 for the caller as
    // well as for the object.
    world::WorldObject::PlaceOnGround(object, position);
    EXPECT_EQ(position, Vector3(5.0f, kGroundTop, -6.0f));
    EXPECT_EQ(object.transform().position(), position);
    Vector3 beyond(500.0f, 3.0f, 0.0f);
    world::WorldObject::PlaceOnGround(object, beyond);
    EXPECT_EQ(beyond, Vector3(500.0f, 0.0f, 0.0f)) << "no ground: height 0";
}

} // namespace

namespace {

// A suite of its own runs the anchor tests for two of the five kinds while keeping the same
// fixture.
template<typename T>
class AttachingKindTest : public WorldObjectKindTest<T> { };

using AttachingKinds = ::testing::Types<world::WorldObjectK, world::WorldObjectS>;
TYPED_TEST_SUITE(AttachingKindTest, AttachingKinds);

TYPED_TEST(AttachingKindTest, AnAnchorHangsOnAPlacedObjectOnceAndNeverOnAnExcludedOne)
{
    constexpr auto traits = TypeParam::Traits;
    const std::string name = this->Name(3);
    // A kind with an empty anchorName takes the anchor that is named like the object; otherwise
    // the anchor has the fixed name from the traits.
    const std::string anchorName = traits.anchorName.empty() ? name : std::string(traits.anchorName);
    auto& anchor = engine::GameObject::Create(anchorName).template AddComponent<world::AreaFollower>();
    world::WorldAnchorProvider anchors({ anchor });
    this->map.SetAnchorProvider(&anchors);

    const std::int64_t cell = foundation::PositionKey::Of(10.0f, -20.0f);
    EXPECT_FALSE(this->map.TryAttach(cell)) << "an empty cell";
    this->map.Place(name, Vector3(10.0f, 0.0f, -20.0f));
    ASSERT_TRUE(this->map.TryAttach(cell));
    TypeParam* placed = this->map.Get(cell);
    EXPECT_EQ(anchor.transform().parent(), &placed->transform());
    EXPECT_TRUE(placed->IsAttached());
    EXPECT_FALSE(this->map.TryAttach(cell)) << "already attached";

    // An object attached through SetState is destroyed by the reset, but the anchor is merely
    // detached and stays active, so it can be used again.
    ASSERT_TRUE(this->map.Remove(cell));
    EXPECT_EQ(anchor.transform().parent(), nullptr) << "the anchor goes back to the scene with the reset";
    EXPECT_TRUE(anchor.gameObject().activeSelf());

    const std::string excluded(traits.noAnchorName);
    // Called for its side effect: it registers the prefab of the excluded name, whose number
    // follows the one-letter prefix. Without it there would be nothing to place.
    this->Name(std::stoi(excluded.substr(1)));
    const std::int64_t other = foundation::PositionKey::Of(40.0f, 40.0f);
    this->map.Place(excluded, Vector3(40.0f, 0.0f, 40.0f));
    ASSERT_NE(this->map.Get(other), nullptr);
    // The anchor was freed by the removal above, so this refusal does not come from its being in
    // use.
    EXPECT_FALSE(this->map.TryAttach(other)) << "the excluded name";
    EXPECT_EQ(anchor.transform().parent(), nullptr);
}

} // namespace
