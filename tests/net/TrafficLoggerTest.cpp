#include "net/TrafficLogger.h"

#include "net/BattleRequestGate.h"
#include "net/FilteredTrafficLogger.h"
#include "net/JsonHelper.h"
#include "net/PlayerSession.h"
#include "net/TextConstantsConnection.h"
#include "net/TextConstantsGate.h"
#include "net/requests/LoginRequest.h"

#include "engine/core/Log.h"
#include "foundation/logging/DebugLogBuffer.h"

#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"

#include <gtest/gtest.h>

namespace {

using engine::LogType;

// The engine log lines of one type that start with the prefix.
std::vector<std::string> LinesWith(const engine::LogCapture& log, LogType type, std::string_view prefix)
{
    std::vector<std::string> lines;
    for (const auto& line : log.Messages(type)) {
        if (line.starts_with(prefix))
            lines.push_back(line);
    }
    return lines;
}

std::string LoginText()
{
    net::LoginRequest login;
    login.UserName = "ann";
    login.Password = "hunter2";
    login.Code = "4711";
    return net::JsonHelper::Serialize(login);
}

struct TrafficWorld {
    TrafficWorld()
        : gate(*net.connection, menu, screens)
        , logger(*net.connection, [this]() -> net::BattleRequestGate& { return gate; }, session)
        , filtered(*net.connection)
    {
        session.Name = "ann";
        logger.Initialize();
        filtered.Initialize();
    }

    // The traffic logger's lines: its own prefixes, written at information level.
    std::vector<std::string> Traffic() const
    {
        auto lines = LinesWith(log, LogType::Info, "[traffic]");
        for (auto& line : LinesWith(log, LogType::Info, TextConstants::TrafficBusyLabel))
            lines.push_back(line);
        return lines;
    }

    engine::LogCapture log;
    nettest::FakeConnection net;
    net::CommandMenuEvents menu;
    nettest::FakeScreens screens;
    net::BattleRequestGate gate;
    net::PlayerSession session;
    net::TrafficLogger logger;
    net::FilteredTrafficLogger filtered;
};

TEST(TrafficLogger, KeepsOnlyTextsWithAKeywordInAnyLetterCase)
{
    EXPECT_FALSE(net::TrafficLogger::IsInteresting(""));
    EXPECT_FALSE(net::TrafficLogger::IsInteresting(R"({"type":"keepAlive"})"));
    EXPECT_TRUE(net::TrafficLogger::IsInteresting(R"({"type":"TURN"})"));
    EXPECT_TRUE(net::TrafficLogger::IsInteresting(R"({"ROUND":3})"));
    EXPECT_FALSE(net::FilteredTrafficLogger::IsInteresting(R"({"type":"keepAlive"})"));
    EXPECT_TRUE(net::FilteredTrafficLogger::IsInteresting(R"({"Board":1})"));
}

TEST(TrafficLogger, WritesSentKeywordTextsToTheLogAndTheBufferWithTheLoginMasked)
{
    TrafficWorld world;
    world.net.connection->Send(R"({"type":"keepAlive"})");
    world.net.connection->Send(R"({"type":"Turn"})");
    world.net.connection->Send(LoginText());

    const auto lines = LinesWith(world.log, LogType::Info, TextConstants::TrafficSentPrefix);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(TextConstants::TrafficSentPrefix) + R"({"type":"Turn"})");
    EXPECT_NE(lines[1].find(TextConstants::MaskedSecret), std::string::npos);
    EXPECT_NE(foundation::DebugLogBuffer::Lines().back().find(TextConstants::MaskedSecret), std::string::npos);
    const auto filteredLines = LinesWith(world.log, LogType::Info, TextConstants::FilterSentPrefix);
    ASSERT_EQ(filteredLines.size(), 2u);
    for (const auto& line : world.log.Messages(LogType::Info)) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find("4711"), std::string::npos) << line;
    }
}

TEST(TrafficLogger, AReceivedTextThatIsNoDumpedKindGivesOneLine)
{
    TrafficWorld world;
    const std::string reply = R"({"type":"turn","status":"declined"})";
    world.net.Receive(reply);
    world.net.Receive("turn, but no JSON");

    EXPECT_EQ(world.Traffic(), (std::vector<std::string>{
        "[traffic] received kind= type=turn status=declined " + reply,
        "[traffic] received kind= type= status= turn, but no JSON",
    }));
}

TEST(TrafficLogger, WritesTheGatesBusyChangesWithTheLocalPlayer)
{
    TrafficWorld world;
    world.gate.SendCellAction({1, 1});
    world.net.Receive(R"({"type":"x","kind":"battleUpdate","battle":"b1"})");

    const auto lines = LinesWith(world.log, LogType::Info, TextConstants::TrafficBusyLabel);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[battle] busy on player=ann gate=true");
    EXPECT_EQ(lines[1], "[battle] busy off player=ann gate=false");
}

TEST(TrafficLogger, DumpsBattleStatesEntryByEntryMarkingTheLocalPlayer)
{
    TrafficWorld world;
    world.net.Receive(R"({"type":"x","kind":"battleStart","battle":"b1","phase":1,"round":2,"seconds":30,
        "units":[{"name":"bob","id":"u2"},null,{"name":"ann","id":"u1","side":1,"x":4,"y":5,"hp":7,"hpMax":9}],
        "reserve":[{"name":"cat","id":"u3"}]})");
    world.net.Receive(R"({"type":"x","kind":"battleStart","units":5})");

    const auto lines = world.Traffic();
    ASSERT_EQ(lines.size(), 2u);
    const std::string& dump = lines[0];
    for (const char* part : {" kind=battleStart", " id=b1", " phase=1", " round=2", " seconds=30", " player=ann",
             " own=2", " busy=off", " units=3", " reserve=1", "\nunits:; name=bob id=u2",
             "* name=ann id=u1 side=1", " cell=4,5 hp=7/9", "\nreserve:; name=cat"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << " in " << dump;
    EXPECT_TRUE(lines[1].starts_with(TextConstants::TrafficStateUnreadable)) << lines[1];
}

TEST(TrafficLogger, DumpsBoardLayoutsCellByCell)
{
    TrafficWorld world;
    world.net.Receive(R"({"type":"x","kind":"boardLayout","cells":[{"name":"a","from":[1,2],"to":[3,4]},
        {"name":"b","from":[0,0],"to":[0,1]}],"units":[{"name":"n","id":"i"}]})");
    world.net.Receive(R"({"type":"x","kind":"boardLayout","cells":[{"from":[1]}]})");

    const auto lines = world.Traffic();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[battle] board player=ann busy=off cells=[a:1,2->3,4 | b:0,0->0,1] units=[n->i]");
    EXPECT_TRUE(lines[1].starts_with(TextConstants::TrafficBoardPrefix)) << lines[1];
}

TEST(TrafficLogger, DisposeRemovesEveryHandlerAndToleratesANeverResolvedGate)
{
    engine::LogCapture log;
    nettest::FakeConnection net;
    net::PlayerSession session;
    int resolved = 0;
    net::TrafficLogger unresolved(*net.connection, [&resolved]() -> net::BattleRequestGate& {
        ++resolved;
        throw std::logic_error("not bound");
    }, session);
    unresolved.Dispose();
    EXPECT_EQ(resolved, 0);

    TrafficWorld world;
    world.logger.Dispose();
    world.filtered.Dispose();
    world.net.connection->Send(R"({"type":"turn"})");
    world.gate.SendCellAction({0, 0});
    world.net.Receive(R"({"type":"turn","status":"ok"})");
    EXPECT_TRUE(world.Traffic().empty());
    EXPECT_TRUE(LinesWith(world.log, LogType::Info, "[filter]").empty());
}

TEST(TrafficLogger, BothLoggersMaskTheServersKeyAndCutLongTexts)
{
    TrafficWorld world;
    world.net.Receive(R"({"type":"login","status":"ok","key":"s3cret-server-key","text":"Welcome."})");
    world.net.Receive(R"({"type":"login","status":"declined","key":"s3cret-server-key","text":"No."})");
    const std::string longText = R"({"type":"turn","status":"declined","text":")" + std::string(100000, 'x') + R"("})";
    world.net.Receive(longText);

    std::size_t masked = 0;
    std::size_t cut = 0;
    for (LogType type : {LogType::Info, LogType::Error}) {
        for (const auto& line : world.log.Messages(type)) {
            EXPECT_EQ(line.find("s3cret-server-key"), std::string::npos) << line;
            EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
            masked += line.find(TextConstants::MaskedSecret) != std::string::npos;
            cut += line.find(std::to_string(longText.size()) + " bytes") != std::string::npos;
        }
    }
    EXPECT_EQ(masked, 4u) << "two replies, each in both loggers";
    EXPECT_GE(cut, 2u) << "the long text in both loggers, with its length";
}

TEST(FilteredTrafficLogger, WritesFailedRepliesWithTextAsErrorsAndTheRestAsInformation)
{
    TrafficWorld world;
    const std::string good = R"({"type":"turn","status":"ok"})";
    const std::string failed = R"({"type":"turn","status":"declined","text":"Too late."})";
    const std::string silent = R"({"type":"turn","status":"declined"})";
    world.net.Receive(good);
    world.net.Receive(failed);
    world.net.Receive(silent);
    world.net.Receive("turn, but no JSON");
    world.net.Receive(R"({"type":"keepAlive","status":"declined","text":"x"})");

    EXPECT_EQ(LinesWith(world.log, LogType::Info, TextConstants::FilterMessagePrefix), (std::vector<std::string>{
        "[filter] received type=turn ok=true " + good,
        "[filter] received type=turn ok=false " + silent,
        "[filter] received unreadable turn, but no JSON",
    }));
    EXPECT_EQ(LinesWith(world.log, LogType::Error, TextConstants::FilterErrorPrefix),
        (std::vector<std::string>{"[filter] failed type=turn ok=false: Too late. " + failed}));
}

} // namespace
