/*
 * Checks how world objects are made from prefabs: map cells by kind, character models by type,
 * side and variant, and effects by name. The creators look a prefab up in fake content or a
 * catalogue and work with the shared instantiator, so the tests recognise the source by the copy's
 * name, key or layer. Cells also pass through a registry and the type handlers, which hand
 * released ones out again. When a lookup fails, Create throws or returns a short-lived object,
 * while TryCreate gives null.
 */
#include "world/MapCellObjectCreator.h"
#include "world/MapCellRegistry.h"
#include "world/TimedEffectCreator.h"
#include "world/UnitModelFactory.h"
#include "world/WorldLayerUtility.h"
#include "world/WorldObjectPrefabs.h"

#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/TypeHandlerRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/loop/Player.h"
#include "tests/support/PlacementWorldFakes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

class WorldFactoriesTest : public ::testing::Test {
protected:

    engine::Player player;
    engine::Container container;
    // Constructed with the container, which therefore has to be declared first.
    foundation::ContainerPrefabInstantiator instantiator{container};
};

TEST_F(WorldFactoriesTest, MapCellsAreMadeByKindAndReusedThroughTheHandlers)
{
    engine::LogCapture log;
    support::FakePrefabSource content;
    content.prefabs["Cell7"] = &world::WorldObjectPrefabs::MapCell(7);
    // The list names nine kinds, but a prefab exists for kind 7 alone. Kind 8 thus has a name
    // without a prefab and kind 9 has no name at all, and both must throw.
    content.names = { "Cell0", "Cell1", "Cell2", "Cell3", "Cell4", "Cell5", "Cell6", "Cell7", "Cell8" };
    world::MapCellObjectCreator creator(instantiator, content);

    world::MapCellObject& cell = creator.Create(7);
    EXPECT_EQ(cell.CellKind(), 7);
    EXPECT_EQ(cell.PoolKey(), 7);
    EXPECT_EQ(cell.gameObject().layer(), world::WorldLayerUtility::GroundLayer);
    EXPECT_EQ(content.asked.back(), std::pair(foundation::BundleKey::CellObjects, std::string("Cell7")))
        << "the kind is the prefab's index in the cell content";
    EXPECT_THROW(creator.Create(8), std::runtime_error) << "no prefab of kind 8";
    EXPECT_THROW(creator.Create(9), std::runtime_error) << "kind 9 is beyond the name list";

    // The registry makes cells through a factory; here one that forwards to the creator.
    container.BindFactory<world::MapCellObjectFactory>().FromMethod(
        [&](engine::Container&, std::uint8_t kind) -> world::MapCellObject& { return creator.Create(kind); });
    foundation::TypeHandlerRegistry handlers;
    // Constructing the registry is enough for the handlers to serve this type: the Get calls below
    // are made on the handlers and still reach the factory.
    world::MapCellRegistry registry(handlers, container.Resolve<world::MapCellObjectFactory>());
    world::MapCellObject* first = handlers.Get<world::MapCellObject>(std::uint8_t { 7 });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &registry.Root()->transform());
    // A released cell is hidden and kept under its kind, so the next Get of kind 7 returns the
    // same object.
    handlers.Release(*first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(handlers.Get<world::MapCellObject>(std::uint8_t { 7 }), first);
    world::MapCellObject* second = handlers.Get<world::MapCellObject>(std::uint8_t { 7 });
    EXPECT_TRUE(second && second != first) << "the pool is empty again: a new cell is made";
    // The creator throws for kind 8, but the exception must not leave Get, whose caller sees a
    // null pointer.
    EXPECT_EQ(handlers.Get<world::MapCellObject>(std::uint8_t { 8 }), nullptr) << "no prefab: logged, no cell";
    EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
}

TEST_F(WorldFactoriesTest, CharacterModelsComeByTypeSideAndVariantOnTheCharacterLayer)
{
    engine::GameObject& ownA = world::WorldObjectPrefabs::Character("OwnA");
    engine::GameObject::Create("Hand", &ownA.transform());
    engine::GameObject& ownB = world::WorldObjectPrefabs::Character("OwnB");
    engine::GameObject& otherA = world::WorldObjectPrefabs::Character("OtherA");
    engine::GameObject& typeNine = world::WorldObjectPrefabs::Character("Nine");
    auto& catalogue = engine::GameObject::Create("Catalogue").AddComponent<world::UnitPrefabCatalog>();
    // An entry holds a type, the prefabs of the own side and then those of the other side.
    catalogue.entries = { { 3, { &ownA, &ownB }, { &otherA } }, { 9, { &typeNine }, { &typeNine } } };
    world::UnitModelFactory factory(instantiator, catalogue);

    struct Case {
        int type;
        int variant;
        bool ownSide;
        std::string prefab;
    };
    // Variants count from 1, so 2 picks the second prefab, OwnB. A variant outside the list (0, -4
    // or 3) falls back to the first, as does variant 2 on the other side, which has one prefab.
    // Type 42 uses the entry of type 3, where variant 2 is again OwnB.
    for (const Case& c : std::vector<Case> { { 3, 1, true, "OwnA" }, { 3, 2, true, "OwnB" }, { 3, 0, true, "OwnA" },
             { 3, -4, true, "OwnA" }, { 3, 3, true, "OwnA" }, { 3, 2, false, "OtherA" }, { 9, 1, true, "Nine" },
             { 42, 2, true, "OwnB" } /* an unknown type gives the first entry */ }) {
        SCOPED_TRACE(c.prefab + " " + std::to_string(c.type) + "/" + std::to_string(c.variant));
        world::CharacterView& view = factory.Create(c.type, c.variant, c.ownSide);
        EXPECT_EQ(view.gameObject().name(), c.prefab + " (Clone)");
        EXPECT_EQ(view.gameObject().layer(), world::WorldLayerUtility::CharacterLayer);
    }
    // Hand is a child of the OwnA prefab. The layer has to reach the children of the copy too, not
    // just its root.
    world::CharacterView& withHand = factory.Create(3, 1, true);
    EXPECT_EQ(withHand.transform().GetChild(0).gameObject().layer(), world::WorldLayerUtility::CharacterLayer);

    engine::LogCapture log;
    // The factory reads the catalogue when it is asked, so emptying it after construction takes
    // effect and leaves no first entry to fall back on.
    catalogue.entries.clear();
    EXPECT_EQ(factory.TryCreate(3, 1, true), nullptr);
    EXPECT_THROW(factory.Create(3, 1, true), std::runtime_error);
}

TEST_F(WorldFactoriesTest, ACharacterCommandIsStoredAndAWalkTargetGoesOnTheGround)
{
    auto& view = engine::GameObject::Create("Unit").AddComponent<world::CharacterView>();
    view.SetExtraRange(3.0f);
    // A new command clears the extra range set before it. This fixture has no ground, so the walk
    // target's height of 9 becomes 0.
    view.SetCommand(Vector3(1.0f, 9.0f, 2.0f), world::CharacterCommand::Walk, true);
    EXPECT_EQ(view.Target(), Vector3(1.0f, 0.0f, 2.0f)) << "no ground: height 0";
    EXPECT_EQ(view.Command(), world::CharacterCommand::Walk);
    EXPECT_TRUE(view.NotifyOnFinish());
    EXPECT_EQ(view.ExtraRange(), 0.0f);
    view.SetCommand(Vector3(1.0f, 9.0f, 2.0f), world::CharacterCommand::Act, false);
    EXPECT_EQ(view.Target(), Vector3(1.0f, 9.0f, 2.0f)) << "only walks are snapped";

    // The object is renamed after the id, not after the display name.
    view.SetIdentity("Ann", "p17", true);
    EXPECT_EQ(view.IdentityText(), "p17");
    EXPECT_EQ(view.gameObject().name(), "Character_p17");
}

TEST_F(WorldFactoriesTest, EffectsComeByNameAndEndWithTheirLifetime)
{
    engine::GameObject& spark = world::WorldObjectPrefabs::Effect("Spark");
    engine::GameObject& flash = world::WorldObjectPrefabs::Effect("Flash");
    auto& catalogue = engine::GameObject::Create("Effects").AddComponent<world::TimedEffectCatalogue>();
    catalogue.entries = { { "spark", &spark }, { "spark", &flash } };
    world::TimedEffectCreator creator(instantiator, catalogue);

    world::TimedEffect& effect = creator.Create("spark", Vector3(1.0f, 2.0f, 3.0f), 2.0f);
    EXPECT_EQ(effect.gameObject().name(), "Spark (Clone)") << "the first entry of the name wins";
    EXPECT_EQ(effect.transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    // These handles turn false once their object is destroyed, which a plain reference could not
    // show.
    const engine::Ref<world::TimedEffect> kept(effect);
    const engine::Ref<world::TimedEffect> missing(creator.Create("smoke", Vector3::zero(), 2.0f));
    EXPECT_EQ(creator.TryCreate("smoke", Vector3::zero(), 2.0f), nullptr);

    player.Step(0.25f);
    EXPECT_FALSE(missing) << "an unknown name gives an effect that is gone after the frame";
    // Frame 1 ran above, so frame 7 ends at 7 * 0.25 = 1.75 s and the one after the loop at 2 s. A
    // quarter is exact in binary, so the sum meets the lifetime without a rounding error.
    for (int frame = 2; frame <= 7; ++frame)
        player.Step(0.25f);
    EXPECT_TRUE(kept) << "1.75 s";
    player.Step(0.25f);
    EXPECT_FALSE(kept) << "gone on the first frame at 2 s";
}

} // namespace
