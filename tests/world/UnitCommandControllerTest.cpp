/*
 * Tests the controller that stands between the avatar and the server, over a real loopback
 * connection. A command sets the avatar's target and sends a text; when the avatar completes a
 * hold, the controller asks the server, and the reply decides whether command mode opens. Replies
 * arrive while a test pumps, and avatar commands complete on a player step of no time when their
 * target is in range. To prove that nothing was sent, a test sends a last text of its own and
 * looks at what came before it.
 */
#include "world/CharacterView.h"
#include "world/TargetMarker.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/UnitCommandController.h"

#include "foundation/FrameTimer.h"
#include "net/TextConstantsNet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "tests/net/LoopbackWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Vector3;
using foundation::FrameTimer;
using world::CharacterCommand;

// The controller over a real connection to the fake server, with an avatar that keeps its
// heights and a target marker. Frames run with no time passing: commands in range complete, none
// moves.
class UnitCommandControllerTest : public nettest::LoopbackWorld {
protected:
    UnitCommandControllerTest()
    {
        // The timers are shared by the whole process, so they are cleared before and after each
        // test.
        FrameTimer::ResetForTests();
        avatar.SetSnapToGround(false);
        units.SetAvatar(avatar);
        subscriptions += units.CommandModeChanged.Add([this](bool on, float seconds) { modes.emplace_back(on, seconds); });
        // Hidden at the start, so that a visible marker can come only from a command.
        marker.Hide();
    }
    ~UnitCommandControllerTest() override { FrameTimer::ResetForTests(); }

    void SetUp() override { ConnectAndWait(); }

    // The texts the server received, as JSON, once `count` have come.
    std::vector<nlohmann::json> Received(std::size_t count)
    {
        std::vector<nlohmann::json> texts;
        for (const std::string& text : ServerTexts(count))
            texts.push_back(nlohmann::json::parse(text));
        return texts;
    }

    // Sends a marker request and waits for it: everything the client sent before has arrived.
    std::vector<nlohmann::json> ReceivedUpTo(int area)
    {
        // The area must differ from the ones the test has set before, or an older text could end
        // the wait early.
        units.SetArea(area);
        std::vector<nlohmann::json> texts;
        EXPECT_TRUE(support::PumpUntil([] { }, [&] {
            // Each poll reads the full list again, so the texts of the poll before must go first
            // or they would be doubled.
            texts.clear();
            for (const std::string& text : server.ReceivedTexts())
                texts.push_back(nlohmann::json::parse(text));
            // A text without this value yields null, which equals no area, so the wait goes on
            // until the marker is the last text.
            return !texts.empty() && texts.back()["payload"]["value"] == area;
        }));
        // The marker itself is taken out, so an empty result means that nothing else arrived.
        texts.pop_back();
        return texts;
    }

    // Completes the hold command in range and waits for its move request.
    void CompleteHold(CharacterCommand kind)
    {
        // The avatar stands at the origin, so a target 0.1 away is in range and one frame
        // completes the hold. The server's answer comes later, when the test pumps.
        units.CommandAvatar({ 0.1f, 0.0f, 0.0f }, kind, false, 0.0f);
        player.Step(0.0f);
    }

    engine::GameObject& avatarObject = engine::GameObject::Create("Avatar");
    world::CharacterView& avatar = avatarObject.AddComponent<world::CharacterView>();
    world::TargetMarker& marker = engine::GameObject::Create("Marker").AddComponent<world::TargetMarker>();
    world::UnitCommandController units { *connection, marker };
    std::vector<std::pair<bool, float>> modes;
    // Declared last and so destroyed first, before the list and the controller that its handlers
    // are tied to.
    engine::Subscriptions subscriptions;
};

TEST_F(UnitCommandControllerTest, AWalkGoesToTheAvatarAndToTheServerAndShowsTheMarker)
{
    avatar.transform().SetPosition({ 1.0f, 2.0f, 3.0f });
    units.SetArea(2);
    units.CommandAvatar({ 10.0f, 0.5f, -4.25f }, CharacterCommand::Walk, false, 0.0f);
    EXPECT_EQ(avatar.Command(), CharacterCommand::Walk);
    EXPECT_TRUE(marker.gameObject().activeSelf());
    EXPECT_EQ(marker.transform().position(), Vector3(10.0f, 0.5f, -4.25f));

    // The area's text comes first and then the walk's, in the order of the calls.
    const auto texts = Received(2);
    EXPECT_EQ(texts[0]["type"], TextConstants::MessageType);
    EXPECT_EQ(texts[0]["payload"]["value"], 2) << "setting the area tells the server";
    const nlohmann::json& target = texts[1]["payload"];
    EXPECT_EQ(texts[1]["type"], TextConstants::MessageType);
    EXPECT_EQ(target["name"], TextConstants::MessageTypeUnit2);
    // Positions in this message are strings without trailing zeros, whereas the move request
    // further down sends numbers.
    EXPECT_EQ(target["ownPosition"], nlohmann::json::array({ "1", "2", "3" }));
    EXPECT_EQ(target["targetPosition"], nlohmann::json::array({ "10", "0.5", "-4.25" }));
    EXPECT_EQ(target["a"], 1) << "the kind";
    EXPECT_EQ(target["b"], 2) << "the area";

    units.CommandAvatar({ 3.0f, 0.0f, 0.0f }, CharacterCommand::Act, false, 1.5f);
    EXPECT_FALSE(marker.gameObject().activeSelf()) << "the marker is only for walks";
    EXPECT_FLOAT_EQ(avatar.ExtraRange(), 1.5f);
}

TEST_F(UnitCommandControllerTest, CommandModeRefusesCommandsAndStopsWithoutARequest)
{
    units.SetCommandMode(true);
    units.CommandAvatar({ 10.0f, 0.0f, 0.0f }, CharacterCommand::Walk, false, 0.0f);
    units.StopAvatar();
    EXPECT_EQ(avatar.Command(), CharacterCommand::Idle);
    // Area changes still go out in command mode, which is why the closing text gets through.
    EXPECT_TRUE(ReceivedUpTo(7).empty()) << "nothing went to the server before the area";
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_TRUE(modes[0].first);

    units.SetCommandMode(false);
    units.CommandAvatar({ 10.0f, 0.0f, 0.0f }, CharacterCommand::Walk, false, 0.0f);
    EXPECT_EQ(avatar.Command(), CharacterCommand::Walk);
    units.StopAvatar();
    EXPECT_EQ(avatar.Command(), CharacterCommand::Idle);
    EXPECT_FALSE(marker.gameObject().activeSelf());
}

TEST_F(UnitCommandControllerTest, APushWalksTheAvatarAwayAndHoldsOtherCommandsAndPushesUntilItArrives)
{
    // Raised by hand in place of a real push; the controller takes the vector as the target of the
    // walk.
    avatar.PushedAway.Raise({ 0.2f, 0.0f, 0.0f });
    EXPECT_TRUE(units.Holding());
    EXPECT_EQ(avatar.Target(), Vector3(0.2f, 0.0f, 0.0f));
    EXPECT_FALSE(marker.gameObject().activeSelf()) << "a step away shows no marker";

    // All three calls must fail while the first step away is under way; the frame that completes
    // it is run only further down.
    avatar.PushedAway.Raise({ -5.0f, 0.0f, 0.0f });
    units.CommandAvatar({ 9.0f, 0.0f, 0.0f }, CharacterCommand::Walk, false, 0.0f);
    units.StopAvatar();
    EXPECT_EQ(avatar.Target(), Vector3(0.2f, 0.0f, 0.0f)) << "neither a push nor a command nor a stop during the hold";
    EXPECT_EQ(ReceivedUpTo(5).size(), 1u) << "only the step away was reported";

    player.Step(0.0f);
    EXPECT_FALSE(units.Holding()) << "the step away completed";
    units.CommandAvatar({ 9.0f, 0.0f, 0.0f }, CharacterCommand::Walk, false, 0.0f);
    EXPECT_EQ(avatar.Target(), Vector3(9.0f, 0.0f, 0.0f));
}

TEST_F(UnitCommandControllerTest, AHoldCompletionAsksOnceAndAGoodReplyOpensCommandModeForItsDuration)
{
    // The reply is set up before the hold, as the request goes out once the hold completes.
    server.On(TextConstants::MessageTypeUnit1).Reply(R"({"type":"unitMove","status":"ok","duration":12})");
    units.SetArea(3);
    CompleteHold(CharacterCommand::HoldFirst);
    EXPECT_TRUE(units.RequestPending());
    EXPECT_EQ(units.HoldTarget(), Vector3(0.1f, 0.0f, 0.0f));
    CompleteHold(CharacterCommand::HoldSecond);

    ASSERT_TRUE(Pump([this] { return units.CommandMode(); }));
    EXPECT_FALSE(units.RequestPending());
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0], std::pair(true, 12.0f));
    EXPECT_TRUE(avatar.FirstHoldOn()) << "the held state stays on for the activity";

    std::vector<nlohmann::json> moves;
    for (const nlohmann::json& text : ReceivedUpTo(4)) {
        if (text["type"] == TextConstants::MessageTypeUnit1)
            moves.push_back(text);
    }
    ASSERT_EQ(moves.size(), 1u) << "the second completion came while the first request was pending";
    // Compared as parsed doubles, so the float 0.1 has to be written as 0.1 and not widened to
    // 0.10000000149.
    EXPECT_EQ(moves[0]["position"], nlohmann::json::array({ 0.1, 0.0, 0.0 }));
    EXPECT_EQ(moves[0]["state"], 3);

    units.CommandAvatar({ 9.0f, 0.0f, 0.0f }, CharacterCommand::Walk, false, 0.0f);
    EXPECT_NE(avatar.Command(), CharacterCommand::Walk) << "command mode refuses commands";
}

TEST_F(UnitCommandControllerTest, ARefusedOrUnreadableReplyEndsTheHeldStateWhereTheAvatarStands)
{
    int cancelled = 0;
    subscriptions += units.CommandCancelled.Add([&cancelled] { ++cancelled; });
    // One reply refuses by its status; the other says ok, but its duration is not a number. Both
    // must end the same way.
    for (const char* reply : { R"({"type":"unitMove","status":"busy"})",
             R"({"type":"unitMove","status":"ok","duration":"soon"})" }) {
        SCOPED_TRACE(reply);
        // Both passes share one fixture, so the records of the first are cleared.
        modes.clear();
        cancelled = 0;
        server.On(TextConstants::MessageTypeUnit1).Reply(reply);
        CompleteHold(CharacterCommand::HoldFirst);
        ASSERT_TRUE(avatar.FirstHoldOn());
        ASSERT_TRUE(Pump([this] { return !modes.empty(); }));
        EXPECT_EQ(modes[0].first, false);
        EXPECT_FALSE(units.CommandMode());
        EXPECT_FALSE(units.RequestPending());
        // The target is the avatar's own place, so the next frame completes this walk and clears
        // the held state, leaving the avatar ready for the second pass.
        EXPECT_EQ(avatar.Command(), CharacterCommand::Walk) << "walks to where it stands";
        EXPECT_EQ(cancelled, 1) << "the refused command is cancelled";
        player.Step(0.0f);
        EXPECT_FALSE(avatar.FirstHoldOn()) << "the walk's completion ends the held state";
    }
}

TEST_F(UnitCommandControllerTest, TheServersActivityEndLeavesCommandModeAndReportsTheHoldTarget)
{
    std::vector<std::tuple<Vector3, int, bool>> ended;
    subscriptions += units.ActivityEnded.Add([&ended](Vector3 at, int value, bool flag) { ended.emplace_back(at, value, flag); });
    server.On(TextConstants::MessageTypeUnit1).Reply(R"({"type":"unitMove","status":"ok","duration":5})");
    CompleteHold(CharacterCommand::HoldSecond);
    ASSERT_TRUE(Pump([this] { return units.CommandMode(); }));

    server.Latest()->Send(R"({"type":"activityEnd","status":"ok"})");
    ASSERT_TRUE(Pump([&ended] { return !ended.empty(); }));
    EXPECT_FALSE(units.CommandMode());
    EXPECT_EQ(ended[0], std::tuple(Vector3(0.1f, 0.0f, 0.0f), 0, true));
    // The closing event still carries the 5 seconds of the reply.
    EXPECT_EQ(modes.back(), std::pair(false, 5.0f));
    player.Step(0.0f);
    EXPECT_FALSE(avatar.SecondHoldOn());
}

TEST_F(UnitCommandControllerTest, AnActCompletionSendsTheUnitCommandAndCallsBack)
{
    std::vector<Vector3> acts;
    subscriptions += units.ActRequested.Add([&acts](Vector3 at) { acts.push_back(at); });
    units.SetArea(1);
    units.CommandAvatar({ 0.0f, 0.2f, 0.0f }, CharacterCommand::Act, false, 0.0f);
    // 0.2 is in range, so the act completes in this frame and calls back without the server's
    // answer.
    player.Step(0.0f);
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0], Vector3(0.0f, 0.2f, 0.0f));
    // Three texts are due: the area, the command's target and then the act itself.
    const auto texts = Received(3);
    EXPECT_EQ(texts[2]["type"], TextConstants::MessageTypeReply);
    EXPECT_EQ(texts[2]["position"], nlohmann::json::array({ 0.0, 0.2, 0.0 }));
    EXPECT_EQ(texts[2]["state"], 1);
    EXPECT_FALSE(units.RequestPending()) << "acting waits for no reply";
}

TEST_F(UnitCommandControllerTest, TheAvatarsPlaceHeadingAndRunTicksComeThroughTheController)
{
    int ticks = 0;
    subscriptions += units.AvatarRunTick.Add([&ticks] { ++ticks; });
    units.PlaceAvatar({ 4.0f, 1.0f, 2.0f });
    EXPECT_EQ(units.AvatarPosition(), Vector3(4.0f, 1.0f, 2.0f));
    avatar.transform().SetEulerAngles({ 0.0f, 90.0f, 0.0f });
    EXPECT_EQ(units.AvatarForward(), Vector3(1.0f, 0.0f, 0.0f));
    units.SetRunFlag(true);
    EXPECT_TRUE(avatar.Running());
    net::ProfileState profile;
    profile.NumberA = 4.0f;
    units.SetProfileState(profile);
    // Carries the profile's NumberA over to the avatar's period, so the profile has to be set
    // first.
    units.ApplyRunTickPeriod();
    EXPECT_FLOAT_EQ(avatar.RunTickPeriod(), 4.0f);
    avatar.RunTick.Raise();
    EXPECT_EQ(ticks, 1);

    // Destroyed at once, while the controller still has it as its avatar. From here on the
    // controller must notice this and answer with defaults: zero, forward and idle.
    engine::Object::DestroyImmediate(&avatarObject);
    EXPECT_EQ(units.AvatarPosition(), Vector3::zero());
    EXPECT_EQ(units.AvatarForward(), Vector3::forward());
    EXPECT_EQ(units.AvatarCommand(), CharacterCommand::Idle);
    units.CommandAvatar({ 1.0f, 0.0f, 0.0f }, CharacterCommand::Walk, false, 0.0f);
    // The list covers the whole test, so placing the avatar and setting the run flag sent nothing
    // either.
    EXPECT_TRUE(ReceivedUpTo(6).empty()) << "a command without an avatar is dropped";
}

} // namespace
