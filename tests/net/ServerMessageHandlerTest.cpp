#include "net/JsonHelper.h"
#include "net/ServerMessageHandler.h"
#include "net/TextConstantsNet.h"
#include "net/TextConstantsServerList.h"

#include "foundation/placement/PositionKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "tests/support/PlacementWorldFakes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using engine::LogType;
using support::FakeMap;
using support::PlacementWorld;

constexpr float kFrame = 0.125f;

class ServerMessageHandlerTest : public ::testing::Test {
protected:
    ServerMessageHandlerTest()
    {
        for (const auto& [letter, asset] : { std::pair { "k", "Bush" }, std::pair { "s", "Stone" },
                 std::pair { "w", "Well" }, std::pair { "h", "Hut" }, std::pair { "m", "Mill" } })
            world.AddPrefab(letter, asset);
        PlacementWorld::MakeGround(1, 0.0f, 0.0f, 100.0f);
        PlacementWorld::MakeGround(3, 150.0f, 0.0f, 10.0f); // takes no objects
        maps.PlacementsK = &k;
        maps.PlacementsS = &s;
        maps.PlacementsW = &w;
        maps.PlacementsH = &h;
        maps.PlacementsM = &m;
        handler.Construct(world.ground, maps);
    }

    // A message of the given type, status and kind whose member holds the rows.
    static std::string Message(std::string_view type, std::string_view status, std::string_view kind,
        std::string_view member, nlohmann::json rows)
    {
        nlohmann::json message;
        message[TextConstants::MemberType] = type;
        message[TextConstants::MemberStatus] = status;
        message[TextConstants::MemberKind] = kind;
        message[member] = std::move(rows);
        return message.dump();
    }
    static std::string GoodList(nlohmann::json rows)
    {
        return Message(TextConstants::MessageTypePlacements, TextConstants::StatusOk, "",
            TextConstants::PlacementRowsMemberA, std::move(rows));
    }

    void Handle(const std::string& text)
    {
        const auto message = net::JsonHelper::ParseMessage(text);
        ASSERT_TRUE(message) << message.Error();
        handler.Handle(*message, text);
    }

    static bool Placed(const FakeMap& map, float x, float z)
    {
        return map.Get(foundation::PositionKey::Of(x, z)) != nullptr;
    }
    static size_t Placed(const FakeMap& map) { return map.PlacedCount(); }

    engine::Player player;
    PlacementWorld world;
    FakeMap& k = world.MakeMap();
    FakeMap& s = world.MakeMap();
    FakeMap& w = world.MakeMap();
    FakeMap& h = world.MakeMap();
    FakeMap& m = world.MakeMap();
    net::PlacementMapSet maps;
    net::ServerMessageHandler& handler
        = engine::GameObject::Create("handler").AddComponent<net::ServerMessageHandler>();
};

TEST_F(ServerMessageHandlerTest, SortsAListIntoTheFiveMapsAndPlacesThemHalfASecondApart)
{
    engine::LogCapture log;
    Handle(GoodList(nlohmann::json::array({
        { "1", "1", "k1" },
        { 2, 2.5, "s2" }, // numbers may come as numbers
        { "3", "3", "w3" },
        { "4", "4", "H5" }, // upper case: unexpected
        { "5", "5", "" },   // no code
        { "6", "6", "h4" },
        { "7", "7", "x9" },   // unexpected letter
        { "8", "8", "kx" },   // sorted, then dropped when placed: no variant
        { "9", "9", "m6" },
        { "150", "0", "k7" }, // over ground of kind 3
        { "500", "500", "k8" }, // over no ground
    })));
    EXPECT_EQ(k.Pending().size(), 2u);
    EXPECT_EQ(s.Pending().size(), 1u);
    EXPECT_EQ(w.Pending().size(), 1u);
    EXPECT_EQ(h.Pending().size(), 1u);
    EXPECT_EQ(m.Pending().size(), 1u);
    EXPECT_EQ(s.Pending().front().z, 2.5f) << "the second number is the world z";
    EXPECT_TRUE(log.Contains(LogType::Info, "Unexpected placement code: H5"));
    EXPECT_TRUE(log.Contains(LogType::Info, "Unexpected placement code: x9"));
    EXPECT_EQ(log.Messages(LogType::Warning),
        std::vector<std::string> { std::string(TextConstants::EmptyPlacementLog) });

    std::vector<std::vector<size_t>> placedByTime;
    for (int frame = 1; frame <= 24; ++frame) { // 3 s
        player.Step(kFrame);
        if (frame % 4 == 0)
            placedByTime.push_back({ Placed(k), Placed(s), Placed(w), Placed(h), Placed(m) });
    }
    EXPECT_EQ(placedByTime,
        (std::vector<std::vector<size_t>> {
            { 1, 0, 0, 0, 0 }, // 0.5 s: k
            { 1, 1, 0, 0, 0 }, // 1.0 s: s
            { 1, 1, 1, 0, 0 }, // 1.5 s: w
            { 1, 1, 1, 1, 0 }, // 2.0 s: h
            { 1, 1, 1, 1, 1 }, // 2.5 s: m
            { 1, 1, 1, 1, 1 },
        }));
    EXPECT_TRUE(Placed(k, 1.0f, 1.0f));
    EXPECT_TRUE(Placed(s, 2.0f, 2.5f));
    EXPECT_TRUE(Placed(m, 9.0f, 9.0f));
    EXPECT_TRUE(k.Pending().empty()) << "the bad record did not keep the list";
    EXPECT_TRUE(log.Contains(LogType::Warning, "Placement dropped, no object for the name: kx"));

    Handle(GoodList(nlohmann::json::array({ { "20", "20", "k2" } })));
    player.StepFrames(4, kFrame);
    EXPECT_TRUE(Placed(k, 20.0f, 20.0f)) << "the kind goes on placing after the bad record";
}

TEST_F(ServerMessageHandlerTest, FailedReplyIsIgnoredButAListOfThePlacementsKindIsAppliedWhateverItsStatus)
{
    Handle(Message(TextConstants::MessageTypePlacements, TextConstants::StatusDeclined, "",
        TextConstants::PlacementRowsMemberA, nlohmann::json::array({ { "1", "1", "k1" } })));
    EXPECT_TRUE(k.Pending().empty());

    Handle(Message("world", TextConstants::StatusDeclined, TextConstants::PlacementsKind,
        TextConstants::PlacementRowsMemberB, nlohmann::json::array({ { "2", "2", "s1" } })));
    EXPECT_EQ(s.Pending().size(), 1u);
    player.StepFrames(24, kFrame);
    EXPECT_TRUE(Placed(s, 2.0f, 2.0f));
    EXPECT_EQ(Placed(k), 0u);

    Handle(Message("world", TextConstants::StatusOk, "objects!", TextConstants::PlacementRowsMemberB,
        nlohmann::json::array({ { "3", "3", "s1" } })));
    EXPECT_TRUE(s.Pending().empty()) << "another kind is not a placement list";
}

TEST_F(ServerMessageHandlerTest, BrokenRowEndsTheListThereAndTheRowsBeforeItArePlaced)
{
    for (const auto& rows : { nlohmann::json::array({ { "1", "1", "k1" }, { "2", "k2" }, { "3", "3", "k3" } }),
             nlohmann::json::array({ { "1", "1", "k1" }, { "2", "2", nullptr }, { "3", "3", "k3" } }),
             nlohmann::json::array({ { "1", "1", "k1" }, { "two", "2", "k2" }, { "3", "3", "k3" } }) }) {
        SCOPED_TRACE(rows.dump());
        engine::LogCapture log;
        Handle(GoodList(rows));
        EXPECT_EQ(k.Pending().size(), 1u);
        EXPECT_TRUE(log.Contains(LogType::Error, TextConstants::PlacementListUnreadableLog));
        player.StepFrames(4, kFrame);
        EXPECT_TRUE(Placed(k, 1.0f, 1.0f));
        EXPECT_EQ(Placed(k), 1u);
    }

    engine::LogCapture log;
    Handle(GoodList("not rows"));
    EXPECT_TRUE(log.Contains(LogType::Error, TextConstants::PlacementListUnreadableLog));
}

TEST_F(ServerMessageHandlerTest, TwoListsRunTwoRoutinesAndTheFirstToReachAMapAppliesIt)
{
    Handle(GoodList(nlohmann::json::array({ { "1", "1", "k1" } })));
    player.StepFrames(2, kFrame); // 0.25 s
    Handle(GoodList(nlohmann::json::array({ { "2", "2", "k2" }, { "3", "3", "s3" } })));
    player.StepFrames(2, kFrame); // 0.5 s: the first routine applies k
    EXPECT_TRUE(Placed(k, 1.0f, 1.0f));
    EXPECT_TRUE(Placed(k, 2.0f, 2.0f));
    player.StepFrames(4, kFrame); // 1.0 s: the first routine applies s
    EXPECT_TRUE(Placed(s, 3.0f, 3.0f));
}

} // namespace
