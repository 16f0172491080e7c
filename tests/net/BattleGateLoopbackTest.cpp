/*
 * Runs the battle gate against a fake game server over a real exchange of messages, and records
 * the gate's events as short strings. A test scripts the server's answers first, then starts a
 * battle or just connects, sends a request and pumps until the expected number of events or
 * dialogs is there. Afterwards it compares the events, the text the server received, and the
 * notices and dialogs that were shown.
 */
#include "net/BattleRequestGate.h"
#include "engine/core/Subscription.h"

#include "tests/net/LoopbackWorld.h"
#include "tests/net/RoutingStack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The gate and the dispatcher of a client talking to the fake game server.
class BattleGateLoopbackTest : public nettest::LoopbackWorld {
protected:
    BattleGateLoopbackTest()
    {
        subscriptions += gate.BusyChanged.Add([this](bool busy) { events.push_back(busy ? "busy" : "idle"); });
        subscriptions += gate.ReplyReceived.Add([this](bool ok) { events.push_back(ok ? "reply:ok" : "reply:failed"); });
        subscriptions += gate.StateReceived.Add(
            [this](const net::BoardStateMessage& state, const std::string&) { events.push_back("state:" + state.BattleId); });
        subscriptions += gate.ErrorReceived.Add([this](const std::string& text) { events.push_back("error:" + text); });
    }

    // Starts the battle with a state the server pushes.
    void StartBattle()
    {
        // The pushed state brings the battle id b1 and raises an event, which shows that it has
        // arrived. The list is cleared afterwards so that tests can wait for exact counts from
        // zero.
        ConnectAndWait();
        server.Latest()->Send(R"({"type":"battleState","status":"ok","battle":"b1"})");
        ASSERT_TRUE(Pump([this] { return !events.empty(); }));
        events.clear();
    }

    // The order of these members matters. The gate reference needs routing to exist, and
    // subscriptions comes last so that it is destroyed first, while the gate and the list its
    // handlers write to are still there.
    nettest::RoutingStack routing { *connection };
    net::BattleRequestGate& gate = routing.gate;
    nettest::FakeNotices& notices = routing.notices;
    nettest::FakeDialogs& dialogs = routing.dialogs;
    std::vector<std::string> events;
    engine::Subscriptions subscriptions;
};

TEST_F(BattleGateLoopbackTest, TurnStaysBusyAfterItsGoodReplyUntilTheNextState)
{
    server.On("turn").Reply(R"({"type":"turn","status":"ok"})");
    StartBattle();
    net::TurnChoice choice;
    // Indexes start at 0 and the sent numbers at 1: move index 1 of group index 2 arrives as "2"
    // in m00. With one move chosen, m01 is left out.
    choice.Groups[2][1] = true;

    gate.SubmitTurn(&choice);
    ASSERT_TRUE(Pump([this] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"busy", "reply:ok"}));
    EXPECT_TRUE(gate.IsBusy());
    const auto turn = nlohmann::json::parse(ServerTexts(1).back());
    EXPECT_EQ(turn["battle"], "b1");
    EXPECT_FALSE(turn.contains("m01"));
    EXPECT_EQ(turn["m00"], "2");

    // The good reply has left the gate busy. This state ends the turn, and "idle" is raised before
    // the state itself.
    server.Latest()->Send(R"({"type":"x","kind":"battleUpdate","battle":"b1"})");
    ASSERT_TRUE(Pump([this] { return events.size() == 4; }));
    EXPECT_EQ(events[2], "idle");
    EXPECT_EQ(events[3], "state:b1");
}

TEST_F(BattleGateLoopbackTest, FailedCellActionEndsTheOperationWithOneErrorEvent)
{
    server.On("cellAction").Reply(R"({"type":"cellAction","status":"declined","text":"That cell is taken."})");
    StartBattle();

    gate.SendCellAction({2, 3});

    ASSERT_TRUE(Pump([this] { return events.size() == 4; }));
    EXPECT_EQ(events, (std::vector<std::string>{"busy", "idle", "error:That cell is taken.", "reply:failed"}));
    EXPECT_FALSE(gate.IsBusy());
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(nlohmann::json::parse(ServerTexts(1).back())["x"], "2");
}

TEST_F(BattleGateLoopbackTest, FailedRepliesOutsideTheBattleBecomeNoticesOrDialogs)
{
    // Both replies answer the one request below, in this order. Once the dialog has appeared, the
    // notice before it has been handled too.
    server.On("inventory")
        .Reply(R"({"type":"inventory","status":"declined","code":"notice","lines":["Your bag is full."]})")
        .Reply(R"({"type":"inventory","status":"declined","code":"server_full"})");
    ConnectAndWait();

    connection->Send(R"({"type":"inventory"})");

    ASSERT_TRUE(Pump([this] { return !dialogs.dialogs.empty(); }));
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"Your bag is full."}));
    EXPECT_EQ(dialogs.dialogs.size(), 1u);
    // No battle operation was running, so the gate raises nothing for these failures.
    EXPECT_TRUE(events.empty());
}

} // namespace
