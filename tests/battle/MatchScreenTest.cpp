/*
 * Runs the duel screen against a real gate and a fake connection: JSON states go in, and the tests
 * read the widgets, the stored choices and the messages sent. A state reaches the screen through
 * the gate, which also carries the opponent selection. A sent turn leaves the gate busy until the
 * next state arrives, so a test that wants to act again sends a state first. The screen keeps
 * values between states, such as the battle id, the round and the player's right to act, and
 * reacts when they change. The countdown text and the colour tags are also checked as plain
 * functions, without a screen.
 */
#include "net/BoardState.h"
#include "battle/ChoiceSelector.h"
#include "battle/ColorTagText.h"
#include "battle/MatchScreen.h"
#include "battle/TextConstantsBattle.h"

#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/behaviours/TimedNotice.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/RemoteImageLoader.h"
#include "foundation/settings/LaunchOptions.h"
#include "net/BattleRequestGate.h"
#include "net/PlayerSession.h"
#include "net/TextConstantsGate.h"
#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"
#include "ui/panels/TextPanel.h"
#include "ui/ports/IInventoryScreen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using battle::MatchScreen;

// Counts refresh requests and ignores visibility. A test also raises the MarkedItemsChanged event
// it inherits, in place of a player who marks items.
class InventoryProbe final : public ui::IInventoryScreen {
public:
    void SetVisible(bool) override { }
    void RequestRefresh() override { ++refreshes; }
    int refreshes = 0;
};

// Downloads that the test completes by hand.
class HandDownloader final : public foundation::IByteDownloader {
public:
    // Entries stay in the list after completion, so its size is the number of requests made so far
    // and an index gives a request's place in that order.
    void Get(std::string url, Done done) override { pending.push_back({std::move(url), std::move(done)}); }
    struct Pending {
        std::string url;
        Done done;
    };
    std::vector<Pending> pending;
};

foundation::SharedBytes PngBytes(int width, int height)
{
    engine::Texture2D texture(width, height);
    return std::make_shared<const std::vector<std::uint8_t>>(engine::EncodeToPNG(texture));
}

// A unit entry member list for a state: id, then more members.
std::string Unit(const std::string& id, const std::string& more = {})
{
    // Id and name are the same text, pasted in without escaping. `more` must be empty or begin
    // with a comma.
    return R"({"id":")" + id + R"(","name":")" + id + "\"" + more + "}";
}

// The duel screen of the scene's prefab over a real gate and a fake connection. The local
// player is "me"; the board option is off, so every feature of the screen counts as off.
class DuelScreenTest : public ::testing::Test {
protected:
    DuelScreenTest()
    {
        // The screen finds the local player's own entry in a state by this name.
        session.Name = "me";
        host.AddComponent<engine::Behaviour>();
        screen = engine::GameObject::Instantiate(MatchScreen::CreatePrefab()).GetComponent<MatchScreen>();
        screen->Construct(&options, &gate, &inventory, &session, &downloader, &images);
        screen->SetVisible(true);
        player.Step(0.1f);
    }

    // A battle state of battle `id`, round `round`, with the units and further members.
    void State(const std::string& id, int round, const std::string& units, const std::string& more = {})
    {
        net.Receive(R"({"type":"battleState","status":"ok","battle":")" + id + R"(","round":)" + std::to_string(round)
            + R"(,"seconds":30,"units":[)" + units + "]" + more + "}");
    }

    void Select(const std::string& id)
    {
        net::BoardUnitEntry entry;
        entry.Id = id;
        entry.Name = id;
        gate.SelectUnit(&entry);
    }

    engine::Toggle& Move(int group, int index)
    {
        const battle::ChoiceSelector::ToggleList* groups[] = {&screen->Selector->Group1Toggles,
            &screen->Selector->Group2Toggles, &screen->Selector->Group3Toggles, &screen->Selector->Group4Toggles};
        return *groups[group - 1]->at(static_cast<std::size_t>(index));
    }

    // A hidden notice gives the empty string, so text left over from an earlier notice is not
    // mistaken for one on show.
    std::string NoticeText() const
    {
        return screen->Notice->gameObject().activeSelf() ? screen->Notice->TextField->text() : std::string();
    }

    std::vector<std::string> SentTypes() const
    {
        std::vector<std::string> types;
        for (const std::string& text : net.sent)
            types.push_back(nlohmann::json::parse(text).value("type", ""));
        return types;
    }

    engine::Player player;
    nettest::FakeConnection net;
    net::CommandMenuEvents menu;
    nettest::FakeScreens screens;
    // Initialised from net, menu and screens, which must therefore stay declared above it.
    net::BattleRequestGate gate {*net.connection, menu, screens};
    foundation::LaunchOptions options;
    InventoryProbe inventory;
    net::PlayerSession session;
    HandDownloader downloader;
    engine::GameObject& host = engine::GameObject::Create("ImageHost");
    foundation::RemoteImageLoader images {engine::Ref<engine::Behaviour>(host.GetComponent<engine::Behaviour>())};
    MatchScreen* screen = nullptr;
};

TEST_F(DuelScreenTest, ANewBattleIdClearsTheStoredChoicesAndRefreshesTheInventoryOnce)
{
    State("b1", 1, Unit("me") + "," + Unit("u2"));
    EXPECT_EQ(inventory.refreshes, 1);
    Select("u2");
    screen->OpenChoice();
    ASSERT_TRUE(screen->Selector->gameObject().activeSelf());
    Move(1, 0).SetIsOn(true);
    // Sending stores the choice under the selected opponent, u2, and makes the gate busy; the next
    // state frees the gate again.
    screen->SendTurn();
    ASSERT_NE(screen->StoredChoice("u2"), nullptr);
    EXPECT_TRUE(screen->StoredChoice("u2")->Groups[0][0]);
    EXPECT_EQ(SentTypes().back(), TextConstants::MessageTypeTurn);

    State("b1", 1, Unit("me") + "," + Unit("u2"));
    EXPECT_EQ(inventory.refreshes, 1) << "the same battle";
    EXPECT_NE(screen->StoredChoice("u2"), nullptr);
    EXPECT_EQ(screen->SelectedOpponentId(), "u2");

    State("", 1, Unit("me") + "," + Unit("u2"));
    EXPECT_EQ(screen->BattleId(), "b1") << "an empty battle id changes nothing";

    State("b2", 1, Unit("me") + "," + Unit("u2"));
    EXPECT_EQ(inventory.refreshes, 2);
    EXPECT_EQ(screen->StoredChoice("u2"), nullptr);
    EXPECT_FALSE(screen->SelectedOpponentId());
}

TEST_F(DuelScreenTest, ChoicesAreStoredPerOpponentAndShownAgainForThatOpponent)
{
    State("b1", 1, Unit("me") + "," + Unit("u2") + "," + Unit("u3"));
    Select("u2");
    screen->OpenChoice();
    Move(1, 1).SetIsOn(true);
    screen->SendTurn();
    // Without this state the gate would still be busy from the turn, and OpenChoice does nothing
    // while it is.
    State("b1", 1, Unit("me") + "," + Unit("u2") + "," + Unit("u3"));

    Select("u3");
    screen->OpenChoice();
    EXPECT_FALSE(Move(1, 1).isOn()) << "nothing stored for u3";
    Select("u2");
    EXPECT_TRUE(Move(1, 1).isOn()) << "u2's choice comes back while the selector is open";
}

TEST_F(DuelScreenTest, ALaterRoundResetsTheSelector)
{
    State("b1", 1, Unit("me") + "," + Unit("u2"));
    Select("u2");
    screen->OpenChoice();
    Move(3, 0).SetIsOn(true);
    State("b1", 1, Unit("me") + "," + Unit("u2"));
    EXPECT_TRUE(Move(3, 0).isOn()) << "the same round";
    State("b1", 2, Unit("me") + "," + Unit("u2"));
    EXPECT_FALSE(Move(3, 0).isOn());
    EXPECT_EQ(screen->Round(), 2);
}

// Minutes are the whole part of seconds / 60 without padding, and the remainder takes two digits:
// 65 gives 1 and 5, shown as 1:05. A negative count is treated as zero, so -5 reads 0:00 and shows
// no minus sign.
TEST(MatchScreenCountdown, ShowsWholeMinutesAndTwoDigitSecondsNeverBelowZero)
{
    const struct {
        int round, seconds;
        const char* text;
    } cases[] = {
        {1, 65, "Round 1  1:05"}, {2, 0, "Round 2  0:00"}, {3, -5, "Round 3  0:00"}, {4, 59, "Round 4  0:59"},
        {5, 600, "Round 5  10:00"}, {6, 9, "Round 6  0:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchScreen::CountdownTextFor(c.round, c.seconds), c.text) << c.seconds;
}

TEST_F(DuelScreenTest, TheCountdownTicksOncePerSecondStopsAtZeroAndHidesInTheEndPhase)
{
    net.Receive(R"({"type":"battleState","status":"ok","battle":"b1","round":3,"seconds":2,"units":[]})");
    EXPECT_EQ(screen->CountdownText->text(), "Round 3  0:02");
    // The text follows once per second of real time, measured from the state's arrival.
    player.StepFrames(25, 0.1f);
    EXPECT_EQ(screen->CountdownText->text(), "Round 3  0:01");
    // With both runs of frames 5.5 s have passed since a state of 2 s, and the text rests at zero.
    // Reaching zero does not hide it; the state with phase 12 below does.
    player.StepFrames(30, 0.1f);
    EXPECT_EQ(screen->CountdownText->text(), "Round 3  0:00");
    EXPECT_TRUE(screen->CountdownText->gameObject().activeSelf());

    net.Receive(R"({"type":"battleState","status":"ok","battle":"b1","round":3,"seconds":-5,"phase":12})");
    EXPECT_EQ(screen->CountdownText->text(), "Round 3  0:00");
    EXPECT_FALSE(screen->CountdownText->gameObject().activeSelf());

    // The largest 32-bit int must not overflow on its way to text: 35791394 * 60 + 7 = 2147483647.
    net.Receive(R"({"type":"battleState","status":"ok","battle":"b1","round":3,"seconds":2147483647})");
    EXPECT_EQ(screen->CountdownText->text(), "Round 3  35791394:07");
}

TEST_F(DuelScreenTest, TheTurnNoticeFlashesOnlyWhenTheTurnComesAfterWaiting)
{
    State("b1", 1, Unit("me", R"(,"canAct":1)"));
    EXPECT_FALSE(screen->TurnNoticePanel->activeSelf()) << "the first state has no previous value";
    EXPECT_FALSE(screen->TurnHintText->gameObject().activeSelf());

    State("b1", 1, Unit("me", R"(,"canAct":0)"));
    EXPECT_TRUE(screen->TurnHintText->gameObject().activeSelf());
    EXPECT_EQ(screen->TurnHintText->text(), TextConstants::WaitingText);
    EXPECT_EQ(screen->OwnCanAct(), false);

    // canAct 2 counts as being allowed to act, just as 1 does, and the step from 0 to it raises
    // the notice.
    State("b1", 1, Unit("me", R"(,"canAct":2)"));
    EXPECT_TRUE(screen->TurnNoticePanel->activeSelf());
    EXPECT_EQ(screen->TurnNoticeText->text(), TextConstants::TurnReadyText);
    EXPECT_FALSE(screen->TurnHintText->gameObject().activeSelf());
    // Frames of 0.1 s bracket the delay: 14 make 1.4 s, with the notice still up, and two more
    // make 1.6 s, past the 1.5 s.
    player.StepFrames(14, 0.1f);
    EXPECT_TRUE(screen->TurnNoticePanel->activeSelf());
    player.StepFrames(2, 0.1f);
    EXPECT_FALSE(screen->TurnNoticePanel->activeSelf()) << "hidden after 1.5 s";

    // The value was true from canAct 2, so this shows that it is dropped when the player's own
    // entry is gone, not carried over.
    State("b1", 1, Unit("someone"));
    EXPECT_FALSE(screen->OwnCanAct()) << "no entry of the local player";
}

TEST_F(DuelScreenTest, AnotherFlashRestartsTheNoticeHideWhichClearsItsHandleOnceDone)
{
    State("b1", 1, Unit("me", R"(,"canAct":0)"));
    State("b1", 1, Unit("me", R"(,"canAct":1)"));
    EXPECT_TRUE(screen->SubPanelHidePending());
    player.StepFrames(10, 0.1f);
    // Going back to 0 first is needed, since the notice is raised by the change from waiting to
    // acting. The second flash comes 1.0 s after the first.
    State("b1", 1, Unit("me", R"(,"canAct":0)"));
    State("b1", 1, Unit("me", R"(,"canAct":1)"));
    // This is 2.0 s after the first flash and 1.0 s after the second; a delay still running from
    // the first would have hidden the panel at 1.5 s.
    player.StepFrames(10, 0.1f);
    EXPECT_TRUE(screen->TurnNoticePanel->activeSelf()) << "the first delay was stopped by the second flash";
    EXPECT_TRUE(screen->SubPanelHidePending());
    player.StepFrames(6, 0.1f);
    EXPECT_FALSE(screen->TurnNoticePanel->activeSelf()) << "hidden 1.5 s after the second flash";
    EXPECT_FALSE(screen->SubPanelHidePending());

    // The result tells whether there is a panel, not whether it was showing: the panel is already
    // hidden here and the call still gives true.
    EXPECT_TRUE(screen->HideSubPanel());
    screen->TurnNoticePanel = nullptr;
    EXPECT_FALSE(screen->HideSubPanel()) << "no panel to hide";
}

TEST_F(DuelScreenTest, AnAttackWithoutAnOpponentIsRefusedWithANoticeAndNothingIsSent)
{
    State("b1", 1, Unit("me") + "," + Unit("u2"));
    screen->OpenChoice();
    Move(2, 0).SetIsOn(false);
    // The first half is locked without an opponent: the pick is made silently.
    Move(1, 0).SetIsOnWithoutNotify(true);
    screen->SendTurn();
    EXPECT_TRUE(net.sent.empty());
    EXPECT_EQ(NoticeText(), TextConstants::NoticeText);

    // The gate forgets its selection with every state; the screen keeps its opponent, and the
    // gate's own refusal reaches the player too.
    Select("u2");
    State("b1", 1, Unit("me") + "," + Unit("u2"));
    // Hidden so that the text checked below can only come from the second refusal.
    screen->Notice->Hide();
    screen->OpenChoice();
    Move(1, 0).SetIsOn(true);
    screen->SendTurn();
    EXPECT_TRUE(net.sent.empty());
    EXPECT_EQ(NoticeText(), TextConstants::NoticeText);
}

TEST_F(DuelScreenTest, SendingWhileBusyOrLeavingWhileBusyDoesNothing)
{
    State("b1", 1, Unit("me") + "," + Unit("u2"));
    screen->OpenChoice();
    // A second-half move can be sent without an opponent, unlike the attacks of the first half, so
    // this turn goes out with nobody selected.
    Move(3, 1).SetIsOn(true);
    screen->SendTurn();
    ASSERT_EQ(SentTypes(), (std::vector<std::string> {std::string(TextConstants::MessageTypeTurn)}));
    EXPECT_TRUE(screen->StatusObject->activeSelf()) << "busy";
    EXPECT_FALSE(screen->Selector->gameObject().activeSelf()) << "the selector closes once sent";

    // These three calls must have no effect while the gate is busy; a second message or an open
    // selector would show that one of them got through.
    screen->SendTurn();
    screen->Leave();
    screen->OpenChoice();
    EXPECT_EQ(net.sent.size(), 1u);
    EXPECT_FALSE(screen->Selector->gameObject().activeSelf());

    State("b1", 1, Unit("me") + "," + Unit("u2"));
    EXPECT_FALSE(screen->StatusObject->activeSelf());
    screen->Leave();
    EXPECT_EQ(SentTypes().back(), TextConstants::MessageTypeLeave);
}

TEST_F(DuelScreenTest, TheEndBannerSaysWhetherTheLocalPlayerTookPart)
{
    const struct {
        const char* why;
        std::string units, reserve;
        const char* text;
    } cases[] = {
        {"among the units", Unit("me") + "," + Unit("u2"), "", TextConstants::EndTextOwnSide.data()},
        {"in the reserve", Unit("u2"), Unit("me"), TextConstants::EndTextOwnSide.data()},
        {"named by a unit", Unit("u2", R"(,"ref2":"me")"), "", TextConstants::EndTextOwnSide.data()},
        {"a watcher", Unit("u2") + "," + Unit("u3"), Unit("u4"), TextConstants::EndTextOtherSide.data()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The kind battleStatus brings the banner up, and the lists decide its text: an entry
        // among the units or in the reserve, or being named in a unit's ref2, counts as having
        // taken part.
        net.Receive(R"({"type":"battleState","status":"ok","kind":"battleStatus","battle":"b1","units":[)" + c.units
            + R"(],"reserve":[)" + c.reserve + "]}");
        EXPECT_TRUE(screen->EndBanner->activeSelf());
        EXPECT_EQ(screen->EndText->text(), c.text);
        State("b1", 1, c.units);
        EXPECT_FALSE(screen->EndBanner->activeSelf()) << "any other state hides it";
    }
}

TEST_F(DuelScreenTest, TheMoveChoiceOpensOnlyWhileTheBoardIndependentChoiceIsOn)
{
    // The same screen is constructed again with other options, and the latest set decides. With
    // both flags on the button is hidden, and a direct call to open the selector is refused as
    // well.
    foundation::LaunchOptions board({.flag0 = true, .flag1 = true});
    screen->Construct(&board, &gate, &inventory, &session, &downloader, &images);
    screen->SetVisible(true);
    EXPECT_FALSE(screen->OpenChoiceButton->gameObject().activeSelf());
    screen->OpenChoice();
    EXPECT_FALSE(screen->Selector->gameObject().activeSelf());

    foundation::LaunchOptions noBoard;
    screen->Construct(&noBoard, &gate, &inventory, &session, &downloader, &images);
    screen->SetVisible(true);
    EXPECT_TRUE(screen->OpenChoiceButton->gameObject().activeSelf());
    screen->OpenChoice();
    EXPECT_TRUE(screen->Selector->gameObject().activeSelf());
    EXPECT_FALSE(Move(1, 0).interactable()) << "no opponent: the attacks are locked";
    // Selecting an opponent unlocks the attacks in the selector that is already open; it need not
    // be opened again.
    Select("u2");
    EXPECT_TRUE(Move(1, 0).interactable());
}

TEST_F(DuelScreenTest, MarkedItemsPairTheAttackGroups)
{
    screen->OpenChoice();
    inventory.MarkedItemsChanged.Raise(true);
    EXPECT_TRUE(screen->Selector->PairedMode());
    inventory.MarkedItemsChanged.Raise(false);
    EXPECT_FALSE(screen->Selector->PairedMode());
}

TEST_F(DuelScreenTest, CardBarsAreClampedAndEmptyWithoutAMaximum)
{
    // The fill is value / maximum held within 0 to 1: 15 of 10 gives 1 and -2 of 10 gives 0. A
    // maximum of zero or less gives an empty bar whatever the value, so nothing is divided by
    // zero.
    const struct {
        int value, maximum;
        float fill;
    } cases[] = {{5, 10, 0.5f}, {10, 0, 0.0f}, {-3, 0, 0.0f}, {15, 10, 1.0f}, {-2, 10, 0.0f}, {0, -4, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
        net::BoardUnitEntry entry;
        entry.Bar1Value = c.value;
        entry.Bar1Max = c.maximum;
        entry.Bar2Value = c.value;
        entry.Bar2Max = c.maximum;
        screen->ShowPlayerCard(0, entry);
        EXPECT_FLOAT_EQ(screen->Cards[0].Bar1->fillAmount(), c.fill);
        EXPECT_FLOAT_EQ(screen->Cards[0].Bar2->fillAmount(), c.fill);
        // The number is written as received, so 15 of 10 shows a full bar and still reads 15.
        EXPECT_EQ(screen->Cards[0].Number1->text(), std::to_string(c.value));
    }
}

TEST_F(DuelScreenTest, EffectIconsTakeTheirColourAndAnIdBeyondTheTableTheLast)
{
    screen->EffectColours = {engine::Color::red(), engine::Color::green(), engine::Color::blue()};
    const engine::Color untouched = screen->Cards[0].EffectIcons[2]->color();
    net::BoardUnitEntry entry;
    // Beyond the table, the first, skipped (negative), then more ids than icons.
    entry.EffectIds = {7, 0, -1, 1, 2, 2, 2};
    // An icon's place is its place in the id list, so the skipped -1 still uses up icon 2, and id
    // 1 colours icon 3. Id 7 lies past the three colours and takes the last one, blue. Ids beyond
    // the number of icons are ignored.
    screen->ShowPlayerCard(0, entry);
    const auto& icons = screen->Cards[0].EffectIcons;
    EXPECT_EQ(icons[0]->color(), engine::Color::blue());
    EXPECT_EQ(icons[1]->color(), engine::Color::red());
    EXPECT_EQ(icons[2]->color(), untouched);
    EXPECT_EQ(icons[3]->color(), engine::Color::green());
}

TEST_F(DuelScreenTest, TheDescriptionListsTheFiguresOfTheCard)
{
    net::BoardUnitEntry entry;
    entry.Name = "Ann";
    entry.Stat1 = 7;
    entry.Bar1Value = 30;
    entry.Bar1Max = 40;
    entry.Rating = 1.5f;
    screen->ShowPlayerCard(1, entry);
    EXPECT_TRUE(screen->Cards[1].Root->activeSelf());
    screen->Cards[1].DescriptionButton->onClick.Invoke();
    EXPECT_TRUE(screen->DetailPanel->activeSelf());
    const std::string& text = screen->DetailText->text();
    for (const char* part : {"Ann", "Level: 7", "Health: 30 / 40", "Rating: 1.5"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    screen->DetailCloseButton->onClick.Invoke();
    EXPECT_FALSE(screen->DetailPanel->activeSelf());
}

TEST_F(DuelScreenTest, AnImageAddressIsDownloadedOnceAndALateImageOfARecycledCardIsDropped)
{
    engine::RawImage& portrait = *screen->Cards[0].Portrait;
    screen->LoadImage("http://images.test/a.png", portrait);
    screen->LoadImage("http://images.test/a.png", portrait);
    ASSERT_EQ(downloader.pending.size(), 1u);

    downloader.pending[0].done(PngBytes(8, 4));
    ASSERT_NE(portrait.texture(), nullptr);
    EXPECT_EQ(portrait.texture()->width(), 8);
    // 64 x 64 box, a twice-as-wide picture: full width, half height.
    EXPECT_EQ(portrait.GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(64.0f, 32.0f));

    // The card moves on from b to c before either arrives. A result is shown only if its address
    // is still the one the card asked for last, so b, two pixels wide, leaves the 8-pixel picture
    // in place.
    screen->LoadImage("http://images.test/b.png", portrait);
    screen->LoadImage("http://images.test/c.png", portrait);
    ASSERT_EQ(downloader.pending.size(), 3u);
    downloader.pending[1].done(PngBytes(2, 2));
    EXPECT_EQ(portrait.texture()->width(), 8) << "b arrived after the card took c";
    downloader.pending[2].done(nullptr);
    // The white picture is two pixels wide, the same as b, but the check before this one has
    // already ruled b out. The portrait also returns to its full 64 x 64 box from the 64 x 32 of
    // the first picture.
    EXPECT_EQ(portrait.texture()->width(), 2) << "a failed download shows the white picture";
    EXPECT_EQ(portrait.GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(64.0f, 64.0f));
}

TEST_F(DuelScreenTest, OnlyWebAddressesAreFetched)
{
    engine::RawImage& portrait = *screen->Cards[0].Portrait;
    for (const char* url : {"file:///etc/passwd", "ftp://host/a.png", "javascript://x"})
        screen->LoadImage(url, portrait);
    EXPECT_TRUE(downloader.pending.empty());
    // The scheme is compared without regard to case, so upper case passes.
    screen->LoadImage("HTTPS://images.test/a.png", portrait);
    EXPECT_EQ(downloader.pending.size(), 1u);
    // A relative name gets the prefix, a full address stays as it is, and an empty one stays empty
    // and does not become the bare prefix.
    EXPECT_EQ(MatchScreen::CardImageUrlA("a.png"), std::string(TextConstants::TextPrefix) + "a.png");
    EXPECT_EQ(MatchScreen::CardImageUrlB("https://x/b.png"), "https://x/b.png");
    EXPECT_EQ(MatchScreen::CardImageUrlA(""), "");
}

TEST_F(DuelScreenTest, TheLogShowsEveryRowOfTwoPartsWithItsColourTagsNormalised)
{
    // The row with a single part is left out without ending the list, so Bob's row still appears.
    // The word red after the closing tag stays, since names are replaced inside a tag only.
    net.Receive(R"({"type":"battleState","status":"ok","battle":"b1","log":[["Ann","<color=red>hits</color> red"],)"
                R"(["skipped"],["Bob","blocks"]]})");
    EXPECT_EQ(screen->LogTextA->text(), "Ann: <color=#FF0000>hits</color> red\nBob: blocks\n");
    net.Receive(R"({"type":"battleState","status":"ok","battle":"b1"})");
    EXPECT_EQ(screen->LogTextA->text(), "") << "no rows clear the log";
}

TEST_F(DuelScreenTest, ThePanelFormOfTheLogReusesItsPanelsAndHidesTheRest)
{
    // With a prefab and a parent set, the log goes to one panel per line in place of the single
    // text.
    screen->LogPanelPrefab = ui::TextPanel::CreatePrefab().GetComponent<ui::TextPanel>();
    engine::GameObject& parent = engine::GameObject::Create("LogPanels", &screen->transform());
    screen->LogPanelParentA = &parent.AddComponent<engine::RectTransform>();
    // Collects the texts of the visible panels in child order; hidden ones left from a longer log
    // are passed over.
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < parent.transform().childCount(); ++i) {
            auto* panel = parent.transform().GetChild(i).gameObject().GetComponent<ui::TextPanel>();
            if (panel && panel->gameObject().activeSelf())
                texts.push_back(panel->Text->text());
        }
        return texts;
    };

    screen->ShowLog({{"Ann", "one"}, {"Bob", "two"}, {"Cid", "<color=green>three</color>"}});
    EXPECT_EQ(shown(), (std::vector<std::string> {"Ann: one", "Bob: two", "Cid: <color=#008000>three</color>"}));
    EXPECT_FALSE(screen->LogTextA->gameObject().activeSelf()) << "the text form gives way";

    // The log shrinks from three lines to one: one panel shows the new line and the other two are
    // hidden, not destroyed, so the child count stays 3.
    screen->ShowLog({{"Dan", "four"}});
    EXPECT_EQ(shown(), (std::vector<std::string> {"Dan: four"}));
    EXPECT_EQ(parent.transform().childCount(), 3u) << "the panels are kept for the next lines";
}

TEST(ColorTagText, NamesInColourTagsBecomeHexAndOrdinaryWordsStay)
{
    // A known name becomes six hex digits and loses its quotes. A tag whose value is already hex,
    // unknown or empty, or that is unclosed or has one lone quote mark, comes back unchanged.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"red and blue", "red and blue"},
        {"<color=red>red</color>", "<color=#FF0000>red</color>"},
        {"<color=red>a</color> <color=red>b</color>", "<color=#FF0000>a</color> <color=#FF0000>b</color>"},
        {"<color=\"blue\">x", "<color=#0000FF>x"},
        {"<color=#12AB34>kept</color>", "<color=#12AB34>kept</color>"},
        {"<color=nosuchcolour>x", "<color=nosuchcolour>x"},
        {"<color=red", "<color=red"},
        {"<color=\"red>x", "<color=\"red>x"},
        {"<color=>x<color=", "<color=>x<color="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(battle::ColorTagText::Normalize(c.text), c.expected) << c.text;
}

} // namespace
