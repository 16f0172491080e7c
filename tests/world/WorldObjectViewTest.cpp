/*
 * Checks that a record of another player follows the moves the server relays for its id and passes
 * changes on to its model. Messages travel over a real loopback connection, so a test sends text
 * from the fake server and pumps until the effect shows. A second record, the sentinel, gets a
 * move after the text under test; its walk proves that the earlier text has been handled, even
 * when that text should change nothing.
 */
#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"
#include "world/WorldObjectView.h"

#include "net/TextConstantsNet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

#include "tests/net/LoopbackWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;
using world::CharacterCommand;

// A relayed move of the id: starting at (1, 0, 2), walking (kind 1) to (6, 0, -3) in area 2,
// in the list form the server relays unit targets in.
std::string RelayedMove(const std::string& id, const std::string& start = R"(["1","0","2"])")
{
    // The start is inserted as raw JSON, so a test can pass a broken position. Coordinates travel
    // as strings and have to be parsed.
    return R"({"type":"envelope","status":"ok","targetId":")" + id
        + R"(","list":{"items":[{"name":"unitTarget","ownPosition":)" + start
        + R"(,"targetPosition":["6","0","-3"],"a":1,"b":2}]}})";
}

// Another player's record over a real connection to the fake server; its models are plain
// character views.
class WorldObjectViewTest : public nettest::LoopbackWorld {
protected:
    WorldObjectViewTest()
    {
        // Bound before the two Construct calls below, whose arguments resolve this factory.
        container.BindFactory<world::CharacterViewFactory>().FromMethod(
            [](engine::Container&, int, int, bool) -> world::CharacterView& {
                return engine::GameObject::Create("Model").AddComponent<world::CharacterView>();
            });
        other.Construct(*connection, container.Resolve<world::CharacterViewFactory>());
        sentinel.Construct(*connection, container.Resolve<world::CharacterViewFactory>());
    }

    void SetUp() override { ConnectAndWait(); }

    // Sends the text and then a move of a sentinel id, and waits until that has come: the text
    // was handled by then.
    void Deliver(const std::string& text)
    {
        // The sentinel may still be walking from an earlier Deliver, which would end the wait at
        // once. After the stop, a Walk can come only from the move sent here. The wait also relies
        // on one connection's messages being handled in the order they were sent.
        sentinel.View()->Stop();
        server.Latest()->Send(text);
        server.Latest()->Send(RelayedMove("sentinel"));
        // A failed ASSERT returns from Deliver only, and the calling test goes on.
        ASSERT_TRUE(Pump([this] { return sentinel.View()->Command() == CharacterCommand::Walk; }));
    }

    engine::Container container;
    world::WorldObjectView other { "p7", 3, 1, false };
    world::WorldObjectView sentinel { "sentinel", 3, 1, false };
};

TEST_F(WorldObjectViewTest, ARelayedMoveOfItsIdPlacesTheModelAndWalksIt)
{
    world::CharacterView& view = *other.View();
    view.SetSnapToGround(false);
    // Hidden beforehand, so that the last check shows the move itself making the record visible
    // again.
    other.SetHidden(true);
    server.Latest()->Send(RelayedMove("p7"));
    ASSERT_TRUE(Pump([&view] { return view.Command() == CharacterCommand::Walk; }));
    EXPECT_EQ(view.transform().position(), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(view.Target(), Vector3(6.0f, 0.0f, -3.0f));
    EXPECT_TRUE(view.NotifyOnFinish());
    EXPECT_EQ(other.Area(), 2);
    EXPECT_FALSE(other.Hidden());
}

TEST_F(WorldObjectViewTest, MovesOfOtherIdsAndUnreadableMovesChangeNothing)
{
    engine::LogCapture log;
    // That nothing happens cannot be waited for directly, so this goes through Deliver and its
    // sentinel.
    Deliver(RelayedMove("p8"));
    EXPECT_EQ(other.View()->Command(), CharacterCommand::Idle) << "another id";
    Deliver(RelayedMove("p7", R"(["1","north","2"])"));
    EXPECT_EQ(other.View()->Command(), CharacterCommand::Idle) << "a position that is no number";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "p7"));
    Deliver(R"({"type":"envelope","status":"ok","targetId":"p7","list":{"items":[{"name":"unitCommand","value":1}]}})");
    EXPECT_EQ(other.View()->Command(), CharacterCommand::Idle) << "another sub-command";
}

TEST_F(WorldObjectViewTest, DestroyStopsListeningAndRemovesTheModel)
{
    // Taken before Destroy, since View() is null afterwards and could not show whether the model
    // itself is gone.
    const engine::Ref<world::CharacterView> model(other.View());
    other.Destroy();
    EXPECT_EQ(other.View(), nullptr);
    // A move for the destroyed record must pass without effect. The Step then runs one more frame
    // before the model's handle is read.
    Deliver(RelayedMove("p7"));
    player.Step(0.0f);
    EXPECT_FALSE(model) << "the model's object is gone";
    EXPECT_FALSE(other.IsActive());
}

TEST_F(WorldObjectViewTest, VisibilityAndRunningReachTheModel)
{
    other.SetVisible(false);
    EXPECT_FALSE(other.IsActive());
    other.SetVisible(true);
    EXPECT_TRUE(other.IsActive());
    other.SetRunning(true);
    EXPECT_TRUE(other.View()->Running());
    // With snapping on, the height of 4 would not be kept.
    other.View()->SetSnapToGround(false);
    other.PlaceAt({ 3.0f, 4.0f, 5.0f });
    EXPECT_EQ(other.View()->transform().position(), Vector3(3.0f, 4.0f, 5.0f));
    other.SetIdentity("Ann", "p7");
    EXPECT_EQ(other.DisplayName(), "Ann");
    EXPECT_EQ(other.View()->gameObject().name(), "Character_p7");
}

} // namespace
