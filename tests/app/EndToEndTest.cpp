#include "engine/content/BundlePacker.h"
#include "engine/content/Texture2D.h"
#include "engine/math/Color32.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/content/TextConstantsContent.h"
#include "foundation/placement/TextConstantsPlacement.h"
#include "net/TextConstantsConnection.h"
#include "net/TextConstantsGate.h"
#include "net/TextConstantsNet.h"
#include "net/TextConstantsServerList.h"
#include "net/requests/TurnRequest.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDirectory.h"
#include "tools/DemoScenario.h"
#include "ui/TextConstantsPanels.h"
#include "ui/TextConstantsUi.h"
#include "world/TextConstantsMap.h"
#include "world/TextConstantsWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The demo content of the repository: content/demo beside tests/.
fs::path DemoContent()
{
    return fs::path(CLIENT_SOURCE_DIR) / "content" / "demo";
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

std::string Line(std::string_view text)
{
    return "[run] " + std::string(text);
}

// The scenario's entry for the envelope that sends the avatar to a target.
std::string UnitTargetScript()
{
    return std::string(TextConstants::MessageType) + std::string(support::FakeGameServer::SubCommandSeparator)
        + std::string(TextConstants::MessageTypeUnit2);
}

// The numbers of the report lines "<prefix>x y z area a", in order.
std::vector<std::array<float, 4>> Standings(const std::string& printed, std::string_view prefix)
{
    std::vector<std::array<float, 4>> found;
    const std::string start = Line(prefix);
    for (std::size_t at = printed.find(start); at != std::string::npos; at = printed.find(start, at + 1)) {
        std::array<float, 4> values {};
        if (std::sscanf(printed.c_str() + at + start.size(), "%f %f %f area %f", &values[0], &values[1], &values[2],
                &values[3]) == 4)
            found.push_back(values);
    }
    return found;
}

// The demo run of the README in one process: the demo bundles packed and served, the fake game
// server playing the demo scenario, and the built client run against them with fresh data paths.
class EndToEndTest : public ::testing::Test {
protected:
    EndToEndTest()
    {
        EXPECT_TRUE(engine::BundlePacker::Pack(DemoContent() / "bundles", packed));
        std::string error;
        auto loaded = tools::DemoScenario::Load(DemoContent() / "scenario.json", error);
        EXPECT_TRUE(loaded) << error;
        if (loaded)
            scenario = std::move(*loaded);
        scenario.Apply(game, content.Url("/"));
        scenario.Serve(content);
    }

    // The record for the servers, with the given changes; written to config.json.
    fs::path WriteConfig(const std::function<void(nlohmann::json&)>& change = {})
    {
        foundation::ClientConfig config;
        config.serverAddress = game.Url();
        config.scramblingKeyText = scenario.keyText;
        config.contentBaseUrl = content.Url("/");
        config.manifestUrl = content.Url("/manifest");
        nlohmann::json json;
        to_json(json, config);
        if (change)
            change(json);
        const fs::path path = work.path() / "config.json";
        std::ofstream(path) << json.dump();
        return path;
    }

    fs::path WriteScript(std::string_view text)
    {
        const fs::path path = work.path() / "test.script";
        std::ofstream(path) << text;
        return path;
    }

    // Runs the client headless, with any further arguments (quoted by the caller); its exit
    // code, with everything it printed in `printed`.
    int RunClient(const fs::path& config, const fs::path& script, const std::string& more = {})
    {
        const fs::path output = work.path() / "client.out";
        const std::string command = std::string("'") + GAME_CLIENT_PATH + "' --headless --config '" + config.string()
            + "' --data-path '" + DemoContent().string() + "' --persistent-data-path '" + save.string()
            + "' --script '" + script.string() + "' " + more + " > '" + output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        printed = ReadAll(output);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void ExpectNoSanitizerReport() const
    {
        EXPECT_FALSE(Contains(printed, "AddressSanitizer")) << printed;
        EXPECT_FALSE(Contains(printed, "LeakSanitizer")) << printed;
        EXPECT_FALSE(Contains(printed, "runtime error:")) << printed;
    }

    support::TempDirectory work;
    const fs::path packed = work.path() / "content";
    const fs::path save = work.path() / "save";
    tools::DemoScenario scenario;
    support::FakeGameServer game {support::FakeGameServer::Options {.keyText = "demo-default-key"}};
    support::HttpTestServer content {{.root = packed}};
    std::string printed;
};

TEST_F(EndToEndTest, DemoScenarioAgreesWithTheClientsMessageNames)
{
    EXPECT_EQ(game.KeyText(), scenario.keyText) << "the fixture's server starts with the scenario's key";
    std::vector<std::string> types;
    for (const auto& entry : scenario.replies)
        types.push_back(entry.type);
    std::sort(types.begin(), types.end());
    std::vector<std::string> expected {std::string(TextConstants::MessageTypeWorld4),
        std::string(TextConstants::LoginType), std::string(TextConstants::MessageType),
        std::string(TextConstants::MessageTypeChat), std::string(TextConstants::MessageTypeLeave),
        std::string(TextConstants::MessageTypeWorld2), std::string(TextConstants::MessageTypeTurn),
        std::string(TextConstants::MessageTypeInventory), std::string(TextConstants::MessageTypeMenu),
        std::string(TextConstants::MessageTypeCommand), std::string(TextConstants::MenuCommandText),
        std::string(TextConstants::RegionType), UnitTargetScript(), std::string(TextConstants::MessageTypeCellAction)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(types, expected) << "the login, the acknowledgement, the chat send, the chat history, the duel and "
                                  "its cell action, the inventory, the server's menu, its command, the record, the "
                                  "region reports and the avatar's walk target";
    // The duel: its start answers the position report; a turn and the leave request are each
    // answered by a good reply and the states that follow.
    const auto repliesTo = [&](std::string_view type) {
        std::vector<std::string> kinds;
        for (const auto& entry : scenario.replies) {
            if (entry.type != type)
                continue;
            for (const auto& step : entry.steps) {
                const auto json = nlohmann::json::parse(step.reply);
                kinds.push_back(json.at(std::string(TextConstants::MemberType)).get<std::string>() + "/"
                    + json.value(std::string(TextConstants::MemberKind), ""));
            }
        }
        return kinds;
    };
    const std::string state(TextConstants::MessageTypeBattleState);
    EXPECT_EQ(repliesTo(TextConstants::MessageTypeWorld2),
        (std::vector<std::string> {state + "/" + std::string(TextConstants::StateKindA)}));
    EXPECT_EQ(repliesTo(TextConstants::MessageTypeTurn),
        (std::vector<std::string> {std::string(TextConstants::MessageTypeTurn) + "/",
            state + "/" + std::string(TextConstants::StateKindB), state + "/" + std::string(TextConstants::StateKindB)}));
    // The cell action on the board: a good reply, then the state that moves the avatar there.
    EXPECT_EQ(repliesTo(TextConstants::MessageTypeCellAction),
        (std::vector<std::string> {std::string(TextConstants::MessageTypeCellAction) + "/",
            state + "/" + std::string(TextConstants::StateKindB)}));
    EXPECT_EQ(repliesTo(TextConstants::MessageTypeLeave),
        (std::vector<std::string> {std::string(TextConstants::MessageTypeLeave) + "/",
            state + "/" + std::string(TextConstants::StatusText)}));
    // The world: the first region report is answered by the object list (another player and a
    // guard) and their relayed moves (the guard's to stand where it is put); the later ones by
    // nothing. A walk target is confirmed.
    const auto region = std::find_if(scenario.replies.begin(), scenario.replies.end(),
        [](const auto& entry) { return entry.type == TextConstants::RegionType; });
    ASSERT_NE(region, scenario.replies.end());
    ASSERT_EQ(region->steps.size(), 3u);
    EXPECT_EQ(region->turnStarts, std::vector<std::size_t> {3}) << "an empty second turn for every later report";
    const auto list = nlohmann::json::parse(region->steps[0].reply);
    EXPECT_EQ(list.value(std::string(TextConstants::MemberKind), ""), TextConstants::MessageTypeChat) << "the object list";
    EXPECT_EQ(list.at(std::string(TextConstants::WorldRowsMember)).size(), 2u);
    const auto move = nlohmann::json::parse(region->steps[1].reply);
    EXPECT_EQ(move.value(std::string(TextConstants::MemberType), ""), TextConstants::MessageType);
    EXPECT_EQ(move.value(std::string(TextConstants::MemberTargetId), ""), "ann");
    EXPECT_EQ(repliesTo(UnitTargetScript()), (std::vector<std::string> {std::string(TextConstants::MessageTypeReply) + "/"}));
    EXPECT_EQ(scenario.pushAfter, TextConstants::MessageTypeWorld4) << "pushed once the world is entered";
    ASSERT_EQ(scenario.pushes.size(), 5u);
    const auto type = [&](std::size_t i) {
        return nlohmann::json::parse(scenario.pushes[i]).at(std::string(TextConstants::MemberType)).get<std::string>();
    };
    EXPECT_EQ(type(0), TextConstants::MessageTypePlacements);
    EXPECT_EQ(type(1), TextConstants::MessageTypeWorld2);
    EXPECT_EQ(type(2), TextConstants::MessageType);
    EXPECT_EQ(type(3), TextConstants::MessageType) << "a private line, which the history brings";
    const auto failed = nlohmann::json::parse(scenario.pushes[4]);
    EXPECT_EQ(failed.at(std::string(TextConstants::MemberCode)), TextConstants::ErrorCodeNotice);
    EXPECT_TRUE(std::any_of(scenario.files.begin(), scenario.files.end(),
        [](const auto& file) { return file.first == "/pictures/record.png"; }))
        << "the record's picture";
}

TEST_F(EndToEndTest, SignsInThroughTheLoginScreenAndReachesTheWorld)
{
    const int code = RunClient(WriteConfig(), DemoContent() / "login.script");
    ExpectNoSanitizerReport();
    ASSERT_EQ(code, 0) << printed;

    // The content: confirmed, downloaded bundle by bundle, loaded.
    EXPECT_TRUE(Contains(printed, Line("dialog: ") + std::string(TextConstants::ConfirmTextA))) << printed;
    EXPECT_TRUE(Contains(printed, Line("content: ") + std::string(TextConstants::BundleFetchingStatus))) << printed;
    EXPECT_TRUE(Contains(printed, Line("content: all loaded"))) << printed;
    // The demo content holds the prefab made once everything is loaded.
    EXPECT_FALSE(Contains(printed, TextConstants::DeferredPrefabMissingLog)) << printed;

    // The login screen, the request, and the good reply.
    EXPECT_TRUE(Contains(printed, Line("screen: LoginPanelScreen"))) << printed;
    EXPECT_TRUE(Contains(printed, Line("sent: login"))) << printed;
    EXPECT_TRUE(Contains(printed, Line("received: login status=ok"))) << printed;
    EXPECT_FALSE(Contains(printed, "demo-password")) << "the password is never printed";

    // The key switch: the acknowledgement comes scrambled with the server's key.
    bool acknowledged = false;
    for (auto message : game.ReceivedRaw()) {
        support::Scramble(message.data, scenario.serverKey);
        const auto json = nlohmann::json::parse(message.Text(), nullptr, false);
        if (json.is_object() && json.value(std::string(TextConstants::MemberType), "") == TextConstants::MessageTypeWorld4)
            acknowledged = true;
    }
    EXPECT_TRUE(acknowledged);

    // The intro fill bar, the world, the chat line and the failed reply's notice.
    EXPECT_TRUE(Contains(printed, Line("fill bar: "))) << printed;
    EXPECT_TRUE(Contains(printed, Line("fill bar: complete"))) << printed;
    EXPECT_TRUE(Contains(printed, Line("received: ") + std::string(TextConstants::MessageType))) << printed;
    EXPECT_TRUE(Contains(printed, Line("notice: The northern region is closed to visitors."))) << printed;
    const std::size_t lastScreen = printed.rfind(Line("screen: "));
    ASSERT_NE(lastScreen, std::string::npos);
    EXPECT_EQ(printed.compare(lastScreen, Line("screen: WorldPanelScreen").size(), Line("screen: WorldPanelScreen")), 0)
        << "the world screen is current at the end";

    // The chat: the pushed channel line, the player's own line shown once (its server copy
    // dropped), the private line that opened the conversation with Ann, and the history that
    // rebuilt them on each opening of the chat.
    EXPECT_TRUE(Contains(printed, Line("sent: ") + std::string(TextConstants::MessageType))) << printed;
    EXPECT_TRUE(Contains(printed, Line("received: ") + std::string(TextConstants::MessageTypeChat) + " status=ok"))
        << printed;
    const auto reported = [&](std::string_view kind, std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = printed.find(Line(kind)); at != std::string::npos; at = printed.find(Line(kind), at + 1)) {
            const std::size_t end = printed.find('\n', at);
            if (std::string_view(printed).substr(at, end - at).ends_with(text))
                ++count;
        }
        return count;
    };
    const auto chatLines = [&](std::string_view text) { return reported("chat: ", text); };
    EXPECT_EQ(chatLines("] The Guide: Welcome to the demo world!"), 1u) << printed;
    EXPECT_EQ(chatLines("] You: Hello from the demo!"), 1u) << "the own line shows once\n" << printed;
    EXPECT_EQ(chatLines("[12:05] Ann: Psst, meet me at the gate."), 1u) << printed;
    EXPECT_EQ(chatLines("[11:55] You: Hi Ann, are you around?"), 1u) << printed;
    // The chat panel: the channel feed with the own line once, then the conversation with Ann.
    const auto panelLines = [&](std::string_view text) { return reported("chat panel: ", text); };
    EXPECT_EQ(panelLines("You: Hello from the demo!"), 1u) << printed;
    EXPECT_EQ(panelLines("The Guide: Welcome to the demo world!"), 1u) << printed;
    EXPECT_EQ(panelLines("] from Ann: Psst, meet me at the gate."), 1u) << printed;
    EXPECT_EQ(panelLines("] to Ann: Hi Ann, are you around?"), 1u) << printed;
    EXPECT_TRUE(Contains(printed, Line("conversation: Ann"))) << printed;
    int historyRequests = 0;
    for (auto message : game.ReceivedRaw()) {
        support::Scramble(message.data, scenario.serverKey);
        const auto json = nlohmann::json::parse(message.Text(), nullptr, false);
        if (json.is_object() && json.value(std::string(TextConstants::MemberType), "") == TextConstants::MessageTypeChat)
            ++historyRequests;
    }
    EXPECT_EQ(historyRequests, 4) << "entering the world asked for the history, then the private line and each "
                                     "opening of the chat; the relayed moves are the world's";

    // The inventory: opened, the sword dragged onto the hand slot (the equip request), and the
    // refresh after it; the script waited for the refreshed header and for the sword's name in the
    // details once the hand slot was clicked. The icons came from the content server.
    std::vector<nlohmann::json> itemRequests;
    for (auto message : game.ReceivedRaw()) {
        support::Scramble(message.data, scenario.serverKey);
        auto json = nlohmann::json::parse(message.Text(), nullptr, false);
        const std::string type = json.is_object() ? json.value(std::string(TextConstants::MemberType), "") : "";
        if (type == TextConstants::MessageTypeInventory || type == TextConstants::MessageTypeItems)
            itemRequests.push_back(std::move(json));
    }
    // The duel that follows asks for the inventory again when it starts.
    ASSERT_GE(itemRequests.size(), 3u) << printed;
    EXPECT_EQ(itemRequests[0].value(std::string(TextConstants::MemberType), ""), TextConstants::MessageTypeInventory);
    EXPECT_EQ(itemRequests[1].value(std::string(TextConstants::MemberType), ""), TextConstants::MessageTypeItems);
    EXPECT_EQ(itemRequests[2].value(std::string(TextConstants::MemberType), ""), TextConstants::MessageTypeInventory);
    EXPECT_EQ(itemRequests[1].value(std::string(TextConstants::MemberItem), ""), "101") << "the sword";
    EXPECT_GE(content.RequestCount("/icons/sword.png"), 1u);

    // One duel round: the duel screen, the turn with the chosen moves against the rival, the
    // next round's log with its colour names made hex, and the leave request.
    EXPECT_TRUE(Contains(printed, Line("screen: MatchPanelScreen"))) << printed;
    EXPECT_TRUE(Contains(printed, Line("sent: turn"))) << printed;
    EXPECT_TRUE(Contains(printed, Line("duel log: Referee: The duel begins.") + "\n")) << printed;
    EXPECT_TRUE(Contains(printed, "Demo: <color=#FF0000>strikes</color> the rival")) << printed;
    for (std::size_t at = printed.find(Line("duel log: ")); at != std::string::npos;
         at = printed.find(Line("duel log: "), at + 1))
        EXPECT_EQ(printed.substr(at, printed.find('\n', at) - at).find("<color=red>"), std::string::npos);
    EXPECT_TRUE(Contains(printed, Line("sent: battleLeave"))) << printed;
    // The last request of a type that the server received.
    const auto lastReceived = [&](std::string_view type) {
        std::optional<nlohmann::json> found;
        for (auto message : game.ReceivedRaw()) {
            support::Scramble(message.data, scenario.serverKey);
            auto json = nlohmann::json::parse(message.Text(), nullptr, false);
            if (json.is_object() && json.value(std::string(TextConstants::MemberType), "") == type)
                found = std::move(json);
        }
        return found;
    };
    const std::optional<nlohmann::json> turn = lastReceived(TextConstants::MessageTypeTurn);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->value(std::string(TextConstants::MemberTarget), ""), "rival")
        << "the rival's model clicked on the board: " << turn->dump();
    EXPECT_EQ(turn->value(std::string(TextConstants::MemberBattleId), ""), "duel-1") << turn->dump();
    std::size_t slots = 0;
    for (const std::string_view key : net::TurnRequest::SlotKeys)
        slots += turn->contains(std::string(key)) ? 1 : 0;
    EXPECT_EQ(slots, 2u) << "the strike and the guard: " << turn->dump();

    // The duel on the board: the units on their cells, the rival selected by a click on its model,
    // the selection marker on the clicked free cell, and a click on it that sent the cell's action
    // through the gate. The next state walked the avatar to the cell and took the wolf off the
    // board with its defeat; back in the world the board stopped.
    const auto board = [&](std::string_view text) { return printed.find(Line("board: ") + std::string(text) + "\n"); };
    for (const char* shown : {"demo at (0, 1)", "rival at (2, 0)", "wolf at (2, 1)"})
        EXPECT_NE(board(shown), std::string::npos) << shown << "\n" << printed;
    EXPECT_LT(board("selected rival"), printed.find(Line("sent: turn"))) << printed;
    EXPECT_LT(board("marker on (1, 0)"), printed.find(Line("sent: ") + std::string(TextConstants::MessageTypeCellAction)))
        << printed;
    const std::optional<nlohmann::json> cellAction = lastReceived(TextConstants::MessageTypeCellAction);
    ASSERT_TRUE(cellAction) << printed;
    EXPECT_EQ(cellAction->value(std::string(TextConstants::MemberBattleId), ""), "duel-1") << cellAction->dump();
    EXPECT_EQ(cellAction->value(std::string(TextConstants::MemberCellX), ""), "1") << cellAction->dump();
    EXPECT_EQ(cellAction->value(std::string(TextConstants::MemberCellY), ""), "0") << cellAction->dump();
    const std::size_t walks = board("demo walks to (1, 0)");
    ASSERT_NE(walks, std::string::npos) << printed;
    EXPECT_LT(walks, board("demo reached (1, 0)")) << printed;
    const std::size_t defeated = board("wolf defeated");
    ASSERT_NE(defeated, std::string::npos) << printed;
    EXPECT_LT(defeated, board("wolf gone")) << "the model stays while its defeat plays\n" << printed;
    EXPECT_EQ(board("rival defeated"), std::string::npos) << printed;
    EXPECT_LT(board("wolf gone"), printed.find(Line("sent: battleLeave"))) << printed;
    const std::size_t stopped = printed.find(Line("board: stopped"));
    ASSERT_NE(stopped, std::string::npos) << printed;
    EXPECT_LT(printed.find(Line("sent: battleLeave")), stopped) << printed;

    // The server's menu: asked for as its screen came, shown with the usable buttons of the reply,
    // and a click that sent its command; then the record with its picture from the content server.
    EXPECT_TRUE(Contains(printed, Line("screen: ServerPanelScreen"))) << printed;
    EXPECT_TRUE(Contains(printed, Line("sent: ") + std::string(TextConstants::MessageTypeMenu))) << printed;
    EXPECT_TRUE(Contains(printed, Line("menu: Visit the market | Challenges (2) | Vault (closed)"))) << printed;
    EXPECT_TRUE(Contains(printed, Line("sent: ") + std::string(TextConstants::MessageTypeCommand))) << printed;
    EXPECT_TRUE(Contains(printed, Line("received: ") + std::string(TextConstants::MessageTypeCommand) + " status=ok"))
        << printed;
    bool commandSent = false;
    for (auto message : game.ReceivedRaw()) {
        support::Scramble(message.data, scenario.serverKey);
        const auto json = nlohmann::json::parse(message.Text(), nullptr, false);
        if (json.is_object() && json.value(std::string(TextConstants::MemberType), "") == TextConstants::MessageTypeCommand)
            commandSent = json.value(std::string(TextConstants::MemberCommand), "") == "market";
    }
    EXPECT_TRUE(commandSent) << "the clicked button's value";
    EXPECT_TRUE(Contains(printed, Line("record: Demo Adventurer pictures=1"))) << printed;
    EXPECT_EQ(content.RequestCount("/pictures/record.png"), 1u);

    // The world. The avatar starts in area 1 near its northern border; the region reports
    // brought Ann and a guard, and Ann's relayed move put her beside the avatar.
    const auto avatar = Standings(printed, "avatar: ");
    ASSERT_GE(avatar.size(), 3u) << printed;
    EXPECT_EQ(avatar[0], (std::array<float, 4> {4.0f, 0.0f, 2468.0f, 1.0f})) << "the start";
    const auto ann = Standings(printed, "view ann: ");
    ASSERT_FALSE(ann.empty()) << printed;
    EXPECT_NEAR(ann.back()[0], 5.0f, 0.5f) << "her relayed move's target";
    EXPECT_NEAR(ann.back()[2], 2476.0f, 0.5f);
    EXPECT_EQ(ann.back()[3], 1.0f);
    const auto guard = Standings(printed, "view guard-1: ");
    ASSERT_FALSE(guard.empty()) << printed;
    EXPECT_EQ(guard.back(), (std::array<float, 4> {-6.0f, 0.0f, 2478.0f, 1.0f})) << "put where it stands";
    // The click on the path walked the avatar there, each walk target sent and confirmed.
    EXPECT_NEAR(avatar[1][0], 0.0f, 0.5f);
    EXPECT_NEAR(avatar[1][2], 2472.0f, 0.5f);
    EXPECT_EQ(avatar[1][3], 1.0f);
    std::vector<nlohmann::json> targets;
    std::vector<bool> runFlags;
    std::optional<nlohmann::json> choice;
    for (auto message : game.ReceivedRaw()) {
        support::Scramble(message.data, scenario.serverKey);
        auto json = nlohmann::json::parse(message.Text(), nullptr, false);
        if (!json.is_object())
            continue;
        const std::string type = json.value(std::string(TextConstants::MemberType), "");
        const auto payload = json.find(std::string(TextConstants::MemberPayload));
        if (type == TextConstants::MessageType && payload != json.end() && payload->is_object()
            && payload->value(std::string(TextConstants::MemberSubCommand), "") == TextConstants::MessageTypeUnit2)
            targets.push_back(*payload);
        if (type == TextConstants::MessageType && payload != json.end() && payload->is_object()
            && payload->value(std::string(TextConstants::MemberSubCommand), "") == TextConstants::MessageTypeWorld8)
            runFlags.push_back(payload->value(std::string(TextConstants::MemberFlag), false));
        if (type == TextConstants::WorldChoiceType)
            choice = std::move(json);
    }
    EXPECT_EQ(targets.size(), 2u) << "the walk and the walk over the border";
    std::size_t confirmations = 0;
    for (std::size_t at = printed.find(Line("received: unitReply status=ok")); at != std::string::npos;
         at = printed.find(Line("received: unitReply status=ok"), at + 1))
        ++confirmations;
    EXPECT_EQ(confirmations, 2u) << printed;
    // The world action popup opened on Ann, and its action sent her key.
    EXPECT_TRUE(Contains(printed, Line("world action: Ann"))) << printed;
    ASSERT_TRUE(choice) << printed;
    EXPECT_EQ(choice->value(std::string(TextConstants::MemberChoice), ""), "ann");
    // The walk over the border at z = 2480 entered area 0 at its southern arrival edge, x kept.
    EXPECT_NEAR(avatar.back()[0], 0.0f, 0.5f);
    EXPECT_EQ(avatar.back()[2], -2450.0f);
    EXPECT_EQ(avatar.back()[3], 0.0f);
    // The gate beside the arrival point asked whether to leave the world; staying kept the avatar
    // where it landed. The HUD's run toggle told the server running was on, then off.
    EXPECT_TRUE(Contains(printed,
        Line("dialog: ") + std::string(TextConstants::ExitMessage) + " [" + std::string(TextConstants::ExitLabelA) + " | "
            + std::string(TextConstants::ExitLabelB) + " | " + std::string(TextConstants::ButtonLabelA) + "]"))
        << printed;
    EXPECT_EQ(runFlags, (std::vector<bool> {true, false})) << printed;
    // Each map picture of the areas is in the content.
    EXPECT_FALSE(Contains(printed, TextConstants::MapIndexOutOfRangeLog)) << printed;

    EXPECT_TRUE(Contains(printed, Line("The input script finished."))) << printed;
    // The world has ground: the start area's cells stand around the avatar, and its data and
    // overrides read without a fault.
    const std::string mapLoaded = foundation::CompositeFormat::Format(TextConstants::WorldMapLoadedLog, {"1", ""});
    const std::size_t map = printed.find(mapLoaded);
    ASSERT_NE(map, std::string::npos) << printed;
    EXPECT_GT(std::stoi(printed.substr(map + mapLoaded.size())), 0) << "cells stand around the avatar";
    for (const std::string_view fault : {TextConstants::MapAssetMissingLog, TextConstants::MapDataTruncatedLog,
             TextConstants::MapCellOutOfRangeLog, TextConstants::OverridesUnreadableLog, TextConstants::OverrideSkippedLog,
             TextConstants::OverridePrefabMissingLog})
        EXPECT_FALSE(Contains(printed, fault)) << printed;
    EXPECT_TRUE(fs::is_regular_file(save / "prefs.json")) << "the preferences are saved at quit";
}

TEST_F(EndToEndTest, BadConfigurationEndsWithAClearMessageAndItsExitCode)
{
    // The client scene is built after the start: its first object has a time-out of its own.
    const fs::path script = WriteScript("timeout 4\nclick StartPanel/Start\nwait SoundVolume 30\nclick DialogWindow/\"Download\"\nscreen WorldPanelScreen\nquit\n");
    const fs::path missing = work.path() / "missing.json";
    const fs::path malformed = work.path() / "malformed.json";
    std::ofstream(malformed) << R"({"serverAddress": "ws://127.0.0.1:9/",)";

    struct Case {
        const char* name;
        fs::path config;
        int code;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"a missing record", missing, 1, {"The configuration record does not exist: " + missing.string()}},
        {"a record that is not JSON", malformed, 1, {"The configuration record is not a valid record: " + malformed.string()}},
        {"a record whose member has the wrong type", WriteConfig([](nlohmann::json& json) { json["serverAddress"] = 7; }),
            1, {"The configuration record is not a valid record: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunClient(c.config, script), c.code) << printed;
        for (const std::string& line : c.said)
            EXPECT_TRUE(Contains(printed, line)) << printed;
        ExpectNoSanitizerReport();
    }
}

TEST_F(EndToEndTest, AContentServerThatFailsEndsInTheTimedOutStepWithTheDialogShown)
{
    content.SetRoute("/manifest", {.status = 500, .body = "broken"});
    const int code = RunClient(WriteConfig(), WriteScript("timeout 4\nclick StartPanel/Start\nwait SoundVolume 30\nclick DialogWindow/\"Download\"\nquit\n"));
    ExpectNoSanitizerReport();
    EXPECT_EQ(code, 3) << printed;
    EXPECT_TRUE(Contains(printed, Line("dialog: ") + std::string(TextConstants::ManifestFailedText))) << printed;
    EXPECT_TRUE(Contains(printed, Line("script: script step 3 timed out: waiting for DialogWindow/\"Download\"")))
        << printed;
    EXPECT_TRUE(Contains(printed, Line("last dialog: ") + std::string(TextConstants::ManifestFailedText))) << printed;
}

TEST_F(EndToEndTest, AnUnreachableServerEndsInTheTimedOutStepWithTheConnectionError)
{
    const fs::path config = WriteConfig([](nlohmann::json& json) {
        json["serverAddress"] = "ws://127.0.0.1:" + std::to_string(support::UnusedLoopbackPort()) + "/";
    });
    const int code = RunClient(config, WriteScript("timeout 4\nclick StartPanel/Start\nwait SoundVolume 30\nclick DialogWindow/\"Download\"\nscreen WorldPanelScreen\nquit\n"));
    ExpectNoSanitizerReport();
    EXPECT_EQ(code, 3) << printed;
    EXPECT_TRUE(Contains(printed, Line("script: script step 4 timed out: waiting for screen WorldPanelScreen")))
        << printed;
    EXPECT_TRUE(Contains(printed, Line("last error: ") + std::string(TextConstants::SocketErrorLog))) << printed;
}

// The picture a player sees, drawn offscreen and read back from the PNG file.
class ScreenshotProbe {
public:
    explicit ScreenshotProbe(const fs::path& png)
    {
        const std::string bytes = ReadAll(png);
        loaded = engine::LoadImage(image, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    // A pixel counted from the picture's top-left corner, as a viewer sees it.
    engine::Color32 At(int x, int y) const { return image.GetPixel32(x, image.height() - 1 - y); }
    // How many pixels of the box differ clearly from `background`.
    int Ink(int x0, int y0, int x1, int y1, engine::Color32 background) const
    {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Color32 c = At(x, y);
                ink += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 60 ? 1 : 0;
            }
        return ink;
    }
    static bool Dark(engine::Color32 c) { return c.r < 60 && c.g < 60 && c.b < 70; }

    engine::Texture2D image {0, 0};
    bool loaded = false;
};

TEST_F(EndToEndTest, ScreenshotOfTheLoginScreenShowsThePanelAndTheTypedName)
{
    const fs::path shot = work.path() / "login.png";
    const int code = RunClient(WriteConfig(),
        WriteScript("timeout 20\nclick StartPanel/Start\nwait SoundVolume 30\nclick DialogWindow/\"Download\"\nwait LoginScreen\nclick LoginScreen/Name\ntype \"demo\"\nquit\n"),
        "--screenshot '" + shot.string() + "'");
    ExpectNoSanitizerReport();
    ASSERT_EQ(code, 0) << printed;
    ScreenshotProbe probe(shot);
    ASSERT_TRUE(probe.loaded);
    ASSERT_EQ(probe.image.width(), 1280);
    ASSERT_EQ(probe.image.height(), 720);
    // The login panel stands dark in the middle of the screen, over the camera's lighter view.
    EXPECT_TRUE(ScreenshotProbe::Dark(probe.At(560, 620))) << "the panel";
    EXPECT_FALSE(ScreenshotProbe::Dark(probe.At(40, 360))) << "the view beside the panel";
    // The name field near the panel's top holds the typed name in dark glyphs on its light box.
    const engine::Color32 field = probe.At(740, 112);
    EXPECT_GT(field.r, 200) << "the field's box";
    EXPECT_GT(probe.Ink(400, 90, 560, 134, field), 30) << "the typed name";
    // The submit button at the panel's lower right, its light label on its dark box.
    const engine::Color32 button = probe.At(690, 590);
    EXPECT_TRUE(ScreenshotProbe::Dark(button) || button.b > button.r) << "the button's box";
    EXPECT_GT(probe.Ink(700, 588, 860, 622, button), 30) << "the button's label";
}

TEST_F(EndToEndTest, ScreenshotOfTheWorldShowsTheGroundBelowTheSky)
{
    const fs::path shot = work.path() / "world.png";
    const int code = RunClient(WriteConfig(),
        WriteScript("timeout 60\nclick StartPanel/Start\nwait SoundVolume 30\nclick DialogWindow/\"Download\"\nwait LoginScreen\n"
                    "click LoginScreen/Name\ntype \"demo\"\nclick LoginScreen/Password\ntype \"demo-password\"\n"
                    "click LoginScreen/Pad/\"4\"\nclick LoginScreen/Pad/\"2\"\nclick LoginScreen/Pad/\"7\"\n"
                    "click LoginScreen/Submit\nscreen WorldPanelScreen 60\nscreen PairOverlayScreen 60\n"
                    "screen WorldPanelScreen 60\nwait WorldHud\nquit\n"),
        "--screenshot '" + shot.string() + "'");
    ExpectNoSanitizerReport();
    ASSERT_EQ(code, 0) << printed;
    ScreenshotProbe probe(shot);
    ASSERT_TRUE(probe.loaded);
    // The camera looks down over the map cells' tiles: the sky's colour at the top of the view,
    // the ground's across its lower part.
    const engine::Color32 sky = probe.At(640, 20);
    EXPECT_GT(sky.b, sky.r + 30) << "the sky";
    const engine::Color32 ground = probe.At(640, 500);
    EXPECT_GT(std::abs(ground.r - sky.r) + std::abs(ground.g - sky.g) + std::abs(ground.b - sky.b), 60) << "the ground";
    EXPECT_GT(probe.Ink(0, 300, 1280, 640, sky), 1280 * 300) << "ground, not sky, fills the lower view";
}

} // namespace

