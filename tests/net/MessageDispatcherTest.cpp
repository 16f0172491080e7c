#include "net/MessageDispatcher.h"
#include "engine/core/Subscription.h"

#include "net/TextConstantsGate.h"

#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/TextConstantsFoundation.h"

#include "tests/net/FakeConnection.h"
#include "tests/net/RoutingStack.h"

#include <gtest/gtest.h>

namespace {

using nettest::FakeConnection;

// The dispatcher with its presenter and a gate, over a fake connection and fake shell services.
struct DispatchWorld {
    explicit DispatchWorld(nettest::RoutingStack::Gate gate = nettest::RoutingStack::Gate::Routed)
        : routing(*net.connection, gate)
    {
        subscriptions += routing.gate.ErrorReceived.Add([this](const std::string& text) { gateErrors.push_back(text); });
    }

    engine::Player player;
    FakeConnection net;
    nettest::RoutingStack routing;
    nettest::FakeNotices& notices = routing.notices;
    nettest::FakeDialogs& dialogs = routing.dialogs;
    std::vector<std::string> gateErrors;
    engine::Subscriptions subscriptions;
};

TEST(MessageDispatcher, RoutesEachFailedReplyToTheOneWayThatShowsIt)
{
    struct Case {
        const char* name;
        std::string text;
        bool buffered;
        bool errorLogged;
        std::vector<std::string> notices;
        std::vector<std::string> dialogs;
        std::size_t gateErrors;
    };
    const std::string maintenance(TextConstants::SubstitutionText2);
    const Case cases[] = {
        {"a good reply is no business of the dispatcher",
            R"({"type":"inventory","status":"ok","code":"notice","text":"x"})", false, false, {}, {}, 0},
        {"a failed reply without any text is ignored", R"({"type":"inventory","status":"declined","lines":[" "]})",
            false, false, {}, {}, 0},
        {"a turn reply that the gate handles itself is reported once, by the gate",
            R"({"type":"turn","status":"declined","text":"Slow down"})", true, true, {}, {}, 1},
        {"the turn type in another letter case goes to the gate's error",
            R"({"type":"TURN","status":"declined","text":"Slow down"})", true, true, {}, {}, 1},
        {"an exit kind is the gate's own failure: reported once",
            R"({"type":"inventory","kind":"leave","status":"declined","text":"t"})", true, true, {}, {}, 1},
        {"the message marker in the kind makes a battle reply",
            R"({"type":"inventory","kind":"xDUELx","status":"declined","text":"t"})", true, true, {}, {}, 1},
        {"a battle text marker in the raw text makes a battle reply",
            R"({"status":"declined","text":"t","BOARD":1})", true, true, {}, {}, 1},
        {"the notice code shows the joined distinct lines",
            R"({"type":"inventory","status":"declined","code":"notice","lines":["One","Two","one","Three"]})", true,
            true, {"One Two Three"}, {}, 0},
        {"detail code B shows its prefix and the note",
            R"({"type":"inventory","status":"declined","code":"trade_detail","note":"Sold out"})", true, true,
            {"Trade: Sold out"}, {}, 0},
        {"an unreadable detail reply still shows its prefix",
            R"({"type":"inventory","status":"declined","code":"item_detail","note":5})", true, true, {"Item: "}, {}, 0},
        {"a code the lookup knows opens its dialog",
            R"({"type":"inventory","status":"declined","code":"maintenance"})", true, true, {}, {maintenance}, 0},
        {"a code the lookup does not know stays in the error log",
            R"({"type":"inventory","status":"declined","code":"weird"})", true, true, {}, {}, 0},
        {"lines without a code stay in the error log", R"({"type":"inventory","status":"declined","lines":["a"]})",
            true, true, {}, {}, 0},
        {"a failed login reply is left to the connection flow's dialog",
            R"({"type":"login","status":"declined","code":"maintenance"})", true, true, {}, {}, 0},
        {"a text that is not a server message is skipped", "garbage", false, false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        DispatchWorld world;
        const std::size_t bufferedBefore = foundation::DebugLogBuffer::Lines().size();

        world.net.Receive(c.text);

        const auto& lines = foundation::DebugLogBuffer::Lines();
        EXPECT_EQ(lines.size() - bufferedBefore, c.buffered ? 1u : 0u);
        if (c.buffered) {
            EXPECT_NE(lines.back().find(c.text), std::string::npos);
        }
        EXPECT_EQ(log.Count(engine::LogType::Error) > 0, c.errorLogged);
        EXPECT_EQ(world.notices.shown, c.notices);
        std::vector<std::string> dialogs;
        for (const auto& dialog : world.dialogs.dialogs) {
            dialogs.push_back(dialog.message);
            EXPECT_EQ(dialog.Labels(), (std::vector<std::string>{std::string(TextConstants::ErrorDialogCloseLabel)}));
        }
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(world.gateErrors.size(), c.gateErrors);
    }
}

TEST(MessageDispatcher, TheDialogButtonClosesItsOwnDialogOnly)
{
    DispatchWorld world;
    world.net.Receive(R"({"type":"inventory","status":"declined","code":"maintenance"})");
    world.net.Receive(R"({"type":"inventory","status":"declined","code":"server_full"})");
    ASSERT_EQ(world.dialogs.dialogs.size(), 2u);

    world.dialogs.dialogs[0].Click(0);
    world.player.Step(0.016f);

    EXPECT_FALSE(world.dialogs.dialogs[0].window);
    EXPECT_TRUE(world.dialogs.dialogs[1].window);
}

TEST(MessageDispatcher, WithoutAGateABattleReplyIsBufferedAndDropped)
{
    engine::LogCapture log;
    DispatchWorld world(nettest::RoutingStack::Gate::Unset);
    const std::size_t bufferedBefore = foundation::DebugLogBuffer::Lines().size();

    world.net.Receive(R"({"type":"inventory","kind":"duel","status":"declined","text":"t"})");

    EXPECT_EQ(foundation::DebugLogBuffer::Lines().size(), bufferedBefore + 1);
    EXPECT_TRUE(world.gateErrors.empty());
    EXPECT_TRUE(world.notices.shown.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

} // namespace
