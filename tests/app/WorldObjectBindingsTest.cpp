/*
 * Puts the world object bindings into a real dependency container and checks that what they bind
 * can be resolved and works together. The fixture supplies prefabs, a view grid and a server
 * connection, installs the bindings and initializes the container. The tests then create objects
 * through factories and spawners, fetch them through the handler registry, and send a placement
 * message through the handler until the maps hold the objects. A second fixture leaves out the
 * view grid to check how the missing dependency is reported.
 */
#include "app/WorldObjectBindings.h"
#include "app/WorldObjectRegistryInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ResolveError.h"
#include "engine/loop/Player.h"
#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/content/IPrefabInstantiator.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/placement/IViewGrid.h"
#include "foundation/placement/PositionKey.h"
#include "foundation/TypeHandlerRegistry.h"
#include "foundation/logging/ILogSink.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/ServerMessageHandler.h"
#include "net/TextConstantsNet.h"
#include "net/TextConstantsServerList.h"
#include "tests/support/PlacementWorldFakes.h"
#include "world/CharacterViewFactory.h"
#include "world/IWorldObjectViewFactory.h"
#include "world/MapCellObjectFactory.h"
#include "world/MapCellRegistry.h"
#include "world/TimedEffectFactory.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectK.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectPrefabs.h"
#include "world/WorldObjectS.h"
#include "world/WorldObjectW.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::Container;
using engine::Vector3;

// A container with the world object bindings, over content that has one prefab of each kind.
// Without the view grid the container is left for the test to start.
class WorldObjectBindingsTest : public ::testing::Test {
protected:
    // The order matters: the prefabs are filled in first, then everything is bound, and the
    // container is initialized last. With false, the grid is not bound and Initialize is left to
    // the test, which can then watch what happens.
    explicit WorldObjectBindingsTest(bool withViewGrid = true)
    {
        for (const char* name : { "k1", "s2", "w3", "h4", "m5" }) {
            // The letter picks the type of object, with m as the remaining case, and the digit is
            // the pool key the tests expect: k1 gives a WorldObjectK with key 1, m5 a WorldObjectM
            // with key 5.
            const char letter = name[0];
            content.prefabs[name] = letter == 'k' ? &world::WorldObjectPrefabs::PlacedObject<world::WorldObjectK>(name)
                : letter == 's'                   ? &world::WorldObjectPrefabs::PlacedObject<world::WorldObjectS>(name)
                : letter == 'w'                   ? &world::WorldObjectPrefabs::PlacedObject<world::WorldObjectW>(name)
                : letter == 'h'                   ? &world::WorldObjectPrefabs::PlacedObject<world::WorldObjectH>(name)
                                                  : &world::WorldObjectPrefabs::PlacedObject<world::WorldObjectM>(name);
        }
        content.prefabs["Cell1"] = &world::WorldObjectPrefabs::MapCell(1);
        content.names = { "Cell0", "Cell1" }; // cell prefabs by kind: only kind 1 is there
        engine::GameObject& unit = world::WorldObjectPrefabs::Character("Unit");
        engine::GameObject& spark = world::WorldObjectPrefabs::Effect("Spark");

        // Bound by reference to a member of this fixture, as the view grid and the connection are,
        // so these have to outlive the container.
        container.Bind<foundation::IPrefabSource>().FromInstance(content);
        container.Bind<foundation::IPrefabInstantiator>()
            .To<foundation::ContainerPrefabInstantiator>()
            .FromMethod([](engine::Container& c) { return std::make_unique<foundation::ContainerPrefabInstantiator>(c); });
        if (withViewGrid)
            container.Bind<foundation::IViewGrid>().FromInstance(view);
        container.Bind<net::ServerConnection>().FromInstance(connection);
        app::BindMapCellObjectFactory(container);
        app::BindWorldObjectSpawners(container);
        app::BindCharacterViewFactory(container);
        app::BindWorldObjectViewFactory(container);
        app::BindTimedEffectFactory(container);
        app::BindServerMessageHandler(container, &world::WorldObjectPrefabs::MessageHandler());
        app::BindPlacementMaps(container);
        // The unit catalogue has a single entry, number 1, with the same prefab in both of its
        // lists; the effect catalogue maps the name spark to the other prefab.
        app::WorldObjectRegistryInstaller({ .unitCataloguePrefab = &world::WorldObjectPrefabs::UnitCatalogue(
                                                { { 1, { &unit }, { &unit } } }),
                                              .effectCataloguePrefab = &world::WorldObjectPrefabs::EffectCatalogue(
                                                  { { "spark", &spark } }) })
            .InstallBindings(container);
        if (withViewGrid)
            container.Initialize();
    }

    engine::Player player;
    support::FakePrefabSource content;
    support::SquareViewGrid view;
    foundation::SilentLogSink sink;
    // Takes the sink by reference, so the sink has to be declared before it.
    net::ServerConnection connection { sink };
    // Declared last and so destroyed first, while the instances bound into it are still there.
    Container container;
};

// The pool keys show that each spawner turned the prefab's name into the right number, and the
// clone suffix shows that an instance was returned and not the prefab itself.
TEST_F(WorldObjectBindingsTest, EveryFactoryMakesItsProduct)
{
    world::MapCellObject& cell = container.Resolve<world::MapCellObjectFactory>().Create(1);
    EXPECT_EQ(cell.PoolKey(), 1);
    EXPECT_EQ(container.Resolve<world::WorldObjectKSpawner>().Create("k1", Vector3::zero()).PoolKey(), 1);
    EXPECT_EQ(container.Resolve<world::WorldObjectSSpawner>().Create("s2", Vector3::zero()).PoolKey(), 2);
    EXPECT_EQ(container.Resolve<world::WorldObjectWSpawner>().Create("w3", Vector3::zero()).PoolKey(), 3);
    EXPECT_EQ(container.Resolve<world::WorldObjectHSpawner>().Create("h4", Vector3::zero()).PoolKey(), 4);
    EXPECT_EQ(container.Resolve<world::WorldObjectMSpawner>().Create("m5", Vector3::zero()).PoolKey(), 5);

    world::CharacterView& model = container.Resolve<world::CharacterViewFactory>().Create(1, 1, true);
    EXPECT_EQ(model.gameObject().name(), "Unit (Clone)");
    // This factory returns a record and not a component; the record carries the id it was given
    // and reaches its model through View().
    const auto other = container.Resolve<world::IWorldObjectViewFactory>().Create("p9", 1, 1, false);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Id(), "p9");
    EXPECT_NE(other->View(), nullptr) << "the record made its model through the character factory";

    world::TimedEffect& effect = container.Resolve<world::TimedEffectFactory>().Create("spark", Vector3(1, 2, 3), 1.0f);
    EXPECT_EQ(effect.gameObject().name(), "Spark (Clone)");
}

// Nothing but the registry is resolved before the first Get, so the handlers must already be
// registered by the time the container is initialized.
TEST_F(WorldObjectBindingsTest, TheRegistriesServeTheHandlersFromTheStart)
{
    auto& handlers = container.Resolve<foundation::TypeHandlerRegistry>();
    // The key is spelled as a std::uint8_t because a bare 1 would be an int, while the placed
    // objects are looked up by name.
    world::MapCellObject* cell = handlers.Get<world::MapCellObject>(std::uint8_t { 1 });
    ASSERT_NE(cell, nullptr);
    // Compares addresses: the cell must hang directly under the registry's root object.
    EXPECT_EQ(cell->transform().parent(), &container.Resolve<world::MapCellRegistry>().Root()->transform());
    world::WorldObjectW* bush = handlers.Get<world::WorldObjectW>("w3");
    ASSERT_NE(bush, nullptr);
    EXPECT_EQ(bush->PoolKey(), 3);
}

// Follows a placement message from its JSON text through parsing and the handler to the maps. The
// two rows go to different maps, so one map working does not hide another that is not bound.
TEST_F(WorldObjectBindingsTest, TheServerListHandlerFillsTheBoundMaps)
{
    world::MapCellObject& ground = container.Resolve<world::MapCellObjectFactory>().Create(1);
    ground.transform().SetPosition(Vector3::zero());
    nlohmann::json message;
    message[TextConstants::MemberType] = TextConstants::MessageTypePlacements;
    message[TextConstants::MemberStatus] = TextConstants::StatusOk;
    // A row holds two coordinates as text and a prefab name. The first, 1 and 1 with k1, must end
    // up at (1, 0, 1): the second coordinate becomes z, and y is 0.
    message[TextConstants::PlacementRowsMemberA] = nlohmann::json::array({ { "1", "1", "k1" }, { "-1", "-1", "m5" } });
    const std::string text = message.dump();
    const auto parsed = net::JsonHelper::ParseMessage(text);
    ASSERT_TRUE(parsed) << parsed.Error();
    // The handler spreads its work over later frames, so the maps are not read until the loop
    // below has run.
    container.Resolve<net::ServerMessageHandler>().Handle(*parsed, text);

    // Forty steps of 0.1 s are 4 s, more than the 2.5 s that five maps at half a second each can
    // need.
    for (int frame = 0; frame < 40; ++frame) // the routine applies the five maps half a second apart
        player.Step(0.1f);
    world::WorldObjectK* placed = container.Resolve<world::WorldObjectKMap>().Get(foundation::PositionKey::Of(1, 1));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), Vector3(1, 0, 1));
    EXPECT_NE(container.Resolve<world::WorldObjectMMap>().Get(foundation::PositionKey::Of(-1, -1)), nullptr);
}

// Reuses all the other bindings, so the view grid is the one thing that differs from the fixture
// above.
class WorldObjectBindingsWithoutViewGridTest : public WorldObjectBindingsTest {
protected:
    WorldObjectBindingsWithoutViewGridTest()
        : WorldObjectBindingsTest(false)
    {
    }
};

// The maps take their collaborators in their constructors: without the view grid the
// container names what is missing when a map is asked for, and there is no map that never places.
TEST_F(WorldObjectBindingsWithoutViewGridTest, AskingForAMapNamesTheMissingViewGrid)
{
    // Succeeds although the grid is missing; the error comes when a map is first resolved. The log
    // capture below is therefore started after this call.
    container.Initialize();
    engine::LogCapture log;
    try {
        container.Resolve<world::WorldObjectKMap>();
        // Reached only if Resolve returns; without it the test would pass when nothing is thrown.
        ADD_FAILURE() << "a map was made without a view grid";
    } catch (const engine::ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("IViewGrid"), std::string::npos) << error.what();
    }
    // The error must be logged as well as thrown, so it stays visible even where a caller catches
    // the exception.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "IViewGrid"));
}

} // namespace
