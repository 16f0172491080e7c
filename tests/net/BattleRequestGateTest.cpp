/*
 * Checks how the battle gate lets one operation through at a time and turns server messages into
 * events. GateWorld connects a gate to a fake connection, fake screens and a source of menu
 * events, and writes down what the gate raises, so tests can compare whole sequences. A test calls
 * the gate or raises a menu event, passes server text to net.Receive, and then reads events,
 * net.sent or screens.shown. An operation begins with "busy" and ends with "idle"; which messages
 * end it, and which only report, is what many of the tests pin down.
 */
#include "net/BattleRequestGate.h"
#include "engine/core/Subscription.h"

#include "engine/core/Log.h"
#include "foundation/settings/ClientConfig.h"
#include "net/TextConstantsGate.h"
#include "net/requests/TurnRequest.h"

#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace {

using net::BattleRequestGate;
using net::ScreenRole;
using nettest::FakeConnection;
using nettest::FakeScreens;

// A gate over a fake connection, with a probe that records every event in the order raised.
struct GateWorld {
    explicit GateWorld(BattleRequestGate::Messages messages = BattleRequestGate::Messages::Handle)
        : gate(*net.connection, menu, screens, messages)
    {
        subscriptions += gate.StateReceived.Add([this](const net::BoardStateMessage& state, const std::string&) {
            events.push_back("state:" + state.BattleId);
        });
        subscriptions += gate.ReplyReceived.Add([this](bool ok) { events.push_back(ok ? "reply:ok" : "reply:failed"); });
        subscriptions += gate.BusyChanged.Add([this](bool busy) { events.push_back(busy ? "busy" : "idle"); });
        subscriptions += gate.TurnSubmitted.Add([this](const std::string& target) { events.push_back("turn:" + target); });
        subscriptions += gate.PairReceived.Add([this](const std::string& a, const std::string& b) { events.push_back("pair:" + a + "," + b); });
        subscriptions += gate.MoveReceived.Add([this](const std::string& name, engine::Vector2Int from, engine::Vector2Int to) {
            events.push_back("move:" + name + " " + std::to_string(from.x) + "," + std::to_string(from.y) + ">"
                + std::to_string(to.x) + "," + std::to_string(to.y));
        });
        subscriptions += gate.ErrorReceived.Add([this](const std::string& text) { events.push_back("error:" + text); });
        subscriptions += gate.UnitSelected.Add([this](const net::BoardUnit& unit) { events.push_back("unit:" + unit.Id); });
    }

    // The members of the last sent request.
    nlohmann::json LastSent() const { return nlohmann::json::parse(net.sent.back()); }

    // The unit is a local that is gone on return, so a later turn must take its target from what
    // the gate has kept and not from this pointer. Selecting raises "unit:", which is why tests
    // often clear the events next.
    void Select(const std::string& id)
    {
        net::BoardUnit unit;
        unit.Id = id;
        gate.SelectUnit(&unit);
    }

    // The gate's constructor uses the three members above it, so they must be declared first.
    // Subscriptions comes last and is destroyed first, while the gate and the events list still
    // exist.
    FakeConnection net;
    net::CommandMenuEvents menu;
    FakeScreens screens;
    BattleRequestGate gate;
    std::vector<std::string> events;
    engine::Subscriptions subscriptions;
};

const std::string kState = R"({"type":"battleState","status":"ok","battle":"b7"})";

// Takes pairs of group and move, both counted from 0, while the case names below count from 1: {0,
// 3} is move 4 of group 1.
net::TurnChoice Choice(std::initializer_list<std::pair<int, int>> groupAndMove)
{
    net::TurnChoice choice;
    for (auto [group, move] : groupAndMove)
        choice.Groups[group][move] = true;
    return choice;
}

TEST(BattleRequestGate, CellActionBeginsTheOnlyOperationAndEveryOtherIsRefusedWhileBusy)
{
    // The capture starts before the gate is used, so that it sees the lines logged for the
    // refusals.
    engine::LogCapture log;
    GateWorld world;

    world.gate.SendCellAction({3, -2});

    EXPECT_EQ(world.events, (std::vector<std::string>{"busy"}));
    // Coordinates are sent as text, negative ones included. There is no battle member, because no
    // state has brought an id yet.
    EXPECT_EQ(world.net.sent, (std::vector<std::string>{R"({"type":"cellAction","x":"3","y":"-2","tag":"c1"})"}));
    EXPECT_TRUE(world.gate.IsBusy());

    world.Select("u1");
    world.events.clear();
    const auto turn = Choice({{2, 0}});
    // Each of these calls would go through on an idle gate: the turn uses group 3, which needs no
    // target, and a leave is sent even without a battle id. What stops all three is the running
    // cell action, and each refusal logs one line.
    world.gate.SendCellAction({1, 1});
    world.gate.SubmitTurn(&turn);
    world.gate.Leave();

    EXPECT_TRUE(world.events.empty());
    EXPECT_EQ(world.net.sent.size(), 1u);
    const auto messages = log.Messages(engine::LogType::Info);
    const auto refusals = std::count_if(messages.begin(), messages.end(),
        [](const std::string& line) { return line.starts_with(TextConstants::GateBusyLog); });
    EXPECT_EQ(refusals, 3);
}

TEST(BattleRequestGate, EveryRequestCarriesTheBattleIdOfTheLastState)
{
    GateWorld world;
    world.net.Receive(kState);

    world.gate.SendCellAction({0, 0});
    EXPECT_EQ(world.LastSent()["battle"], "b7");

    // This message does two things: it ends the cell action, without which the turn would be
    // refused, and it replaces the battle id b7 with b8.
    world.net.Receive(R"({"type":"x","kind":"battleUpdate","battle":"b8"})");
    const auto turn = Choice({{3, 1}});
    world.gate.SubmitTurn(&turn);
    EXPECT_EQ(world.LastSent()["battle"], "b8");

    // The same state again frees the gate from the turn, so that the leave can be sent.
    world.net.Receive(R"({"type":"x","kind":"battleUpdate","battle":"b8"})");
    world.gate.Leave();
    EXPECT_EQ(world.net.sent.back(), R"({"type":"battleLeave","battle":"b8","tag":"c1"})");
}

TEST(BattleRequestGate, LeaveWithoutABattleIdIsLoggedAsAnErrorAndStillSent)
{
    engine::LogCapture log;
    GateWorld world;
    // A missing id does not stop the request; it goes out without the battle member.
    world.gate.Leave();
    EXPECT_EQ(world.net.sent, (std::vector<std::string>{R"({"type":"battleLeave","tag":"c1"})"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::LeaveNoIdLog));
}

TEST(BattleRequestGate, TurnFillsTwoSlotsPerGroupWithAlternatingPicks)
{
    // One turn to submit and what it must send. A null selected means that no unit is chosen, and
    // targeted says whether the request carries the unit as its target.
    struct Case {
        const char* name;
        net::TurnChoice choice;
        const char* selected;
        std::map<std::string, std::string> slots;
        bool targeted;
    };
    // Groups 1 to 4 write to a0, a1, m0 and m1, and the last digit switches between 0 and 1 with
    // each move of a group. For moves 1, 2 and 3 of group 3, m00 gets "1", m01 gets "2", and then
    // m00 is overwritten with "3". Groups 1 and 2 are the ones that need a target.
    const Case cases[] = {
        {"moves 1 and 4 of group 1", Choice({{0, 0}, {0, 3}}), "u1", {{"a00", "1"}, {"a01", "4"}}, true},
        {"a third move of one group writes its first slot again", Choice({{2, 0}, {2, 1}, {2, 2}}), nullptr,
            {{"m00", "3"}, {"m01", "2"}}, false},
        {"groups 2 and 4 take side 1", Choice({{1, 4}, {3, 1}}), "u1", {{"a10", "5"}, {"m10", "2"}}, true},
        {"all four groups", Choice({{0, 1}, {1, 2}, {2, 3}, {3, 4}}), "u2",
            {{"a00", "2"}, {"a10", "3"}, {"m00", "4"}, {"m10", "5"}}, true},
        {"groups 3 and 4 need no selected unit", Choice({{2, 4}, {3, 0}}), nullptr, {{"m00", "5"}, {"m10", "1"}},
            false},
        {"a selected unit is no target without attack moves", Choice({{3, 2}}), "u1", {{"m10", "3"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GateWorld world;
        world.net.Receive(kState);
        // The unit is selected after the state has come in, because a battle state clears the
        // selection.
        if (c.selected)
            world.Select(c.selected);
        world.events.clear();

        world.gate.SubmitTurn(&c.choice);

        const auto sent = world.LastSent();
        EXPECT_EQ(sent["type"], "turn");
        EXPECT_EQ(sent["battle"], "b7");
        std::map<std::string, std::string> slots;
        // Goes through the full list of slot keys, so a slot that was filled by mistake fails the
        // comparison just as a missing one does.
        for (std::string_view key : net::TurnRequest::SlotKeys) {
            if (sent.contains(key))
                slots[std::string(key)] = sent[key].get<std::string>();
        }
        EXPECT_EQ(slots, c.slots);
        // "busy" comes before the turn event, and the turn event is raised only when the request
        // has a target.
        std::vector<std::string> expected {"busy"};
        if (c.targeted) {
            EXPECT_EQ(sent["target"], c.selected);
            expected.push_back(std::string("turn:") + c.selected);
        } else {
            EXPECT_FALSE(sent.contains("target"));
        }
        EXPECT_EQ(world.events, expected);
    }
}

TEST(BattleRequestGate, AttackWithoutASelectedUnitRaisesTheNoticeAndBeginsNothing)
{
    GateWorld world;
    // The move of group 2 needs a target. Without one the whole turn is dropped, including the
    // move of group 3 that could have been sent alone.
    const auto turn = Choice({{1, 0}, {2, 0}});
    world.gate.SubmitTurn(&turn);
    // A null choice is ignored without a notice, so the list below still holds the single error of
    // the first call.
    world.gate.SubmitTurn(nullptr);
    EXPECT_EQ(world.events, (std::vector<std::string>{"error:" + std::string(TextConstants::NoticeText)}));
    EXPECT_TRUE(world.net.sent.empty());
    EXPECT_FALSE(world.gate.IsBusy());
}

TEST(BattleRequestGate, PendingCellCommandTakesThePickedCellUntilTheServerAnswers)
{
    GateWorld world;
    std::vector<engine::Vector2Int> answered;
    world.gate.AnswerCellCommand({9, 9});
    EXPECT_TRUE(world.events.empty()) << "no pending command: not even a busy change";

    // The menu hands the gate a callback, which waits until a cell is picked.
    world.menu.CellCommandRequested.Raise([&answered](engine::Vector2Int cell) { answered.push_back(cell); });
    ASSERT_TRUE(world.gate.HasPendingCellCommand());
    // With a command waiting, the cell goes to the callback instead of into a cell action. The
    // gate becomes busy all the same, although it has sent nothing itself.
    world.gate.SendCellAction({4, 5});

    EXPECT_EQ(answered, (std::vector<engine::Vector2Int>{{4, 5}}));
    EXPECT_TRUE(world.net.sent.empty()) << "the command sends its own request";
    EXPECT_TRUE(world.gate.IsBusy());
    EXPECT_TRUE(world.gate.HasPendingCellCommand());
    // The command is still pending, but the gate is busy from the first answer, so the callback is
    // not run a second time.
    world.gate.AnswerCellCommand({6, 6});
    EXPECT_EQ(answered.size(), 1u) << "refused while busy";

    // A battle state drops the waiting command and ends the operation, after which a picked cell
    // is an ordinary cell action again.
    world.net.Receive(kState);
    EXPECT_FALSE(world.gate.HasPendingCellCommand());
    EXPECT_FALSE(world.gate.IsBusy());
    world.gate.SendCellAction({1, 2});
    EXPECT_EQ(world.LastSent()["type"], "cellAction");
}

TEST(BattleRequestGate, ACommandReplyClearsBothPendingCommandsAndAFailedOneEndsTheOperation)
{
    GateWorld world;
    world.menu.CellCommandRequested.Raise([](engine::Vector2Int) { });
    world.menu.TextCommandRequested.Raise([](const std::string&) { });
    // Only the cell command is answered, which makes the gate busy. The text command is still
    // waiting, and the reply has to clear it as well.
    world.gate.AnswerCellCommand({1, 1});
    world.events.clear();

    world.net.Receive(R"({"type":"gridCommand","status":"declined","text":"Out of range"})");

    EXPECT_FALSE(world.gate.HasPendingCellCommand());
    EXPECT_FALSE(world.gate.HasPendingTextCommand());
    EXPECT_EQ(world.events, (std::vector<std::string>{"idle", "error:Out of range"}));

    // The second round has no running operation and a good reply, to show that clearing depends
    // neither on failure nor on the gate being busy.
    world.menu.TextCommandRequested.Raise([](const std::string&) { });
    world.net.Receive(R"({"type":"gridCommand","status":"ok"})");
    EXPECT_FALSE(world.gate.HasPendingTextCommand());
}

TEST(BattleRequestGate, SelectingAUnitAnswersAWaitingTextCommandOnlyWhenAsked)
{
    GateWorld world;
    std::vector<std::string> answered;
    world.menu.TextCommandRequested.Raise([&answered](const std::string& id) { answered.push_back(id); });
    net::BoardUnit first;
    first.Id = "u1";
    net::BoardUnit second;
    second.Id = "u2";

    // With AnswerPending::No the unit is selected and its event raised, but the waiting callback
    // is not run, so "u1" is missing from the answers.
    world.gate.SetSelectedUnit(&first, BattleRequestGate::AnswerPending::No);
    world.gate.SelectUnit(&second);
    // A null unit changes nothing: there is no answer and no event, and u2 stays selected.
    world.gate.SelectUnit(nullptr);

    EXPECT_EQ(answered, (std::vector<std::string>{"u2"}));
    EXPECT_EQ(world.events, (std::vector<std::string>{"unit:u1", "unit:u2"}));
    EXPECT_EQ(world.gate.SelectedUnitId(), "u2");
    EXPECT_TRUE(world.gate.HasPendingTextCommand()) << "it stays through any number of answers";
}

TEST(BattleRequestGate, BattleStateEndsTheOperationThenRaisesTheStateAndShowsTheBattleScreen)
{
    GateWorld world;
    world.gate.SendCellAction({0, 0});
    world.Select("u1");
    world.events.clear();

    world.net.Receive(kState);

    // "idle" is raised before the state, so listeners hear that the operation is over before they
    // receive the new board.
    EXPECT_EQ(world.events, (std::vector<std::string>{"idle", "state:b7"}));
    EXPECT_EQ(world.screens.shown, (std::vector<ScreenRole>{ScreenRole::Battle}));
    EXPECT_EQ(world.gate.BattleId(), "b7");
    // The selection belongs to the previous state and is dropped with it.
    EXPECT_FALSE(world.gate.SelectedUnitId());
}

TEST(BattleRequestGate, KeepScreensStayForSomeBattleStates)
{
    struct Case {
        const char* name;
        // The screen shown when the message arrives; an empty value stands for no screen at all.
        std::optional<ScreenRole> current;
        std::string text;
        bool switches;
    };
    // Whether a screen stays depends on both the screen and the message. KeepA stays for battleEnd
    // but is left for battleStart, KeepB stays for battleUpdate but not for battleStatus, and
    // KeepC stays for a good battleState reply. Messages of type "x" are recognised by their kind
    // and need neither a status nor a battle id.
    const Case cases[] = {
        {"no screen yet", std::nullopt, kState, true},
        {"the battle screen is shown already", ScreenRole::Battle, kState, false},
        {"a good state reply keeps keep screen C", ScreenRole::KeepC, kState, false},
        {"state kind C keeps keep screen A", ScreenRole::KeepA, R"({"type":"x","kind":"battleEnd"})", false},
        {"state kind B keeps keep screen B", ScreenRole::KeepB, R"({"type":"x","kind":"battleUpdate"})", false},
        {"state kind A leaves a keep screen", ScreenRole::KeepA, R"({"type":"x","kind":"battleStart"})", true},
        {"the status kind leaves a keep screen", ScreenRole::KeepB, R"({"type":"x","kind":"battleStatus"})", true},
        {"another screen is left for any state", ScreenRole::Next, R"({"type":"x","kind":"battleEnd"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GateWorld world;
        world.screens.current = c.current;
        world.net.Receive(c.text);
        // The battle screen is current at the end if the gate switched to it or if it was there
        // from the start. The count of shown screens tells these two apart.
        EXPECT_EQ(world.screens.current == ScreenRole::Battle, c.switches || c.current == ScreenRole::Battle);
        EXPECT_EQ(world.screens.shown.size(), c.switches ? 1u : 0u);
        // No operation is running, so no "idle" is added and the state is the single event.
        EXPECT_EQ(world.events.size(), 1u) << "the state is raised either way";
    }
}

TEST(BattleRequestGate, AFailedStateReplyIsNoStateButAnUnreadableStateStillEndsTheOperation)
{
    engine::LogCapture log;
    GateWorld world;
    world.gate.SendCellAction({0, 0});
    world.events.clear();

    // A declined state reply is not taken as a state, so the cell action goes on and the gate
    // stays busy.
    world.net.Receive(R"({"type":"battleState","status":"declined"})");
    EXPECT_TRUE(world.events.empty());
    EXPECT_TRUE(world.gate.IsBusy());

    // The status is good but the battle id is a number, so the state cannot be read. The operation
    // ends and an error is logged, yet no state event follows.
    world.net.Receive(R"({"type":"battleState","status":"ok","battle":5})");
    EXPECT_EQ(world.events, (std::vector<std::string>{"idle"})) << "no record to raise";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::GateStateUnreadableLog));
}

TEST(BattleRequestGate, MovesMessageRaisesCompleteMovesAndPairsAndTakesANonEmptyBattleId)
{
    GateWorld world;
    // Four numbers are needed for a move and two elements for a pair; more are ignored, as with
    // the 9 of the knight and the "g". The rook has just three numbers, and an empty name or first
    // element and null entries are skipped without stopping the rest.
    world.net.Receive(R"({"type":"x","kind":"battleMoves","battle":"b9",
        "moves":{"knight":[1,2,3,4,9],"rook":[1,2,3],"":[1,2,3,4],"pawn":null},
        "pairs":[["a","b"],["c"],["","d"],null,["e","f","g"]]})");

    EXPECT_EQ(world.events, (std::vector<std::string>{"move:knight 1,2>3,4", "pair:a,b", "pair:e,f"}));
    EXPECT_EQ(world.gate.BattleId(), "b9");
    // An empty id does not overwrite the known one, so later requests still carry b9.
    world.net.Receive(R"({"type":"x","kind":"battleMoves","battle":""})");
    EXPECT_EQ(world.gate.BattleId(), "b9");
}

TEST(BattleRequestGate, MovesMessageReadsLooselyTypedValuesAndKeepsTheServersOrder)
{
    GateWorld world;
    // Cells as numeric texts and floats, pair elements as numbers and value objects; "rook"
    // comes before "bishop" in the text, and a second "rook" replaces the first in its place.
    world.net.Receive(R"({"type":"x","kind":"battleMoves",
        "moves":{"rook":[0,0,0,0],"bishop":["5"," 6 ",7.9,-8],"knight":[1,"x",3,4],"rook":[1,2,3,4]},
        "pairs":[[1,2],[{"value":"a"},"b"],[true,"c"],[{"other":1},"d"]]})");

    // For the bishop, "5" and " 6 " are read as 5 and 6, and 7.9 is cut to 7. The knight is
    // dropped because "x" is no number. In the pairs, true becomes the text "true", a value object
    // gives its value, and an object without one drops its pair.
    EXPECT_EQ(world.events, (std::vector<std::string>{"move:rook 1,2>3,4", "move:bishop 5,6>7,-8", "pair:1,2",
        "pair:a,b", "pair:true,c"}));
}

TEST(BattleRequestGate, TurnStaysBusyAfterAGoodReplyAndAFailedReplyReportsOnceAndEnds)
{
    GateWorld world;
    world.net.Receive(kState);
    world.Select("u1");
    const auto turn = Choice({{0, 0}});
    world.gate.SubmitTurn(&turn);
    world.events.clear();

    world.net.Receive(R"({"type":"turn","status":"ok"})");
    EXPECT_EQ(world.events, (std::vector<std::string>{"reply:ok"}));
    EXPECT_TRUE(world.gate.IsBusy());

    // The good reply has left the gate busy, so a state is needed before the next turn. That state
    // also clears the selection, and the unit must be chosen again for the attack.
    world.net.Receive(kState);
    world.Select("u1");
    world.gate.SubmitTurn(&turn);
    world.events.clear();
    // This message is a turn reply by its type and an exit by its kind, so both ways of handling
    // it apply.
    world.net.Receive(R"({"type":"turn","kind":"leave","status":"declined","text":"Not your turn"})");
    EXPECT_EQ(world.events, (std::vector<std::string>{"idle", "error:Not your turn", "reply:failed"}))
        << "a reply that is a turn reply and an exit reaches the player once";
    EXPECT_FALSE(world.gate.IsBusy());
}

TEST(BattleRequestGate, FailedLeaveEndsTheOperationWithAnErrorAndAGoodExitIsOnlyLogged)
{
    engine::LogCapture log;
    GateWorld world;
    world.net.Receive(kState);
    world.gate.Leave();
    world.events.clear();

    world.net.Receive(R"({"type":"battleLeave","status":"declined"})");
    // A failed leave gives "idle" and an error but no "reply:failed", unlike a failed turn.
    EXPECT_EQ(world.events, (std::vector<std::string>{"idle", "error:" + std::string(TextConstants::FallbackTitle)}))
        << "a reply without text gets the message model's fallback title";

    world.events.clear();
    // An exit can also be recognised by its kind alone. When it succeeds it leaves a line in the
    // log and raises no event.
    world.net.Receive(R"({"type":"x","kind":"DuelLeave","status":"ok"})");
    EXPECT_TRUE(world.events.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Info, TextConstants::ExitOkLog));
}

TEST(BattleRequestGate, TheConfigurationOptionSilencesIt)
{
    foundation::ClientConfig silenced;
    silenced.silenceBattleGate = true;
    EXPECT_EQ(BattleRequestGate::MessagesFromConfig(&silenced), BattleRequestGate::Messages::Ignore);
    const foundation::ClientConfig plain;
    EXPECT_EQ(BattleRequestGate::MessagesFromConfig(&plain), BattleRequestGate::Messages::Handle);
    // Without a configuration the gate handles messages, the same as with a default one.
    EXPECT_EQ(BattleRequestGate::MessagesFromConfig(nullptr), BattleRequestGate::Messages::Handle);

    GateWorld world(BattleRequestGate::MessagesFromConfig(&silenced));
    // Ignoring messages does not affect sending: the action still makes the gate busy. As neither
    // the state nor the failed reply is handled, nothing ends the operation, and the gate is still
    // busy at the end.
    world.gate.SendCellAction({0, 0});
    world.events.clear();
    world.net.Receive(kState);
    world.net.Receive(R"({"type":"cellAction","status":"declined","text":"no"})");
    EXPECT_TRUE(world.events.empty());
    EXPECT_TRUE(world.screens.shown.empty());
    EXPECT_TRUE(world.gate.IsBusy());
}

} // namespace
