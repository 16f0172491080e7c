/*
 * Checks the chat panel from its tab labels up to the whole prefab, run against a fake chat
 * service. The fixture binds the fake in a container, injects the panel from it and steps one
 * frame to start it. A test then changes the fake's lines, conversations or contacts and raises
 * the matching event, or acts as the user through clicks and direct calls. Results are read from
 * the panel's texts and tabs and from the messages the fake recorded as sent.
 */
#include "engine/content/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/TextConstantsNet.h"
#include "ui/panels/ScrollListPanel.h"
#include "ui/TextConstantsChatPanels.h"
#include "ui/widgets/ChatTabButton.h"
#include "ui/widgets/ContactRow.h"

#include "FakeChatService.h"
#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::ChatChannel;
using Sent = uitest::FakeChatService::Sent;

// The expected form of a label that was cut: the characters kept, then the suffix.
std::string Suffixed(std::string_view kept) { return std::string(kept) + std::string(TextConstants::TextSuffix); }

// A width is 9 per character plus 24, held between 72 and 160. A label of 14 characters stays
// whole, as cutting it to 13 and adding the suffix would save nothing. One of 15 is cut, and its
// width of 150 = 14 * 9 + 24 shows that the suffix counts as one character.
TEST(TabLabelTest, LabelsAreCutAfterThirteenCharactersAndWidthsClamped)
{
    struct Case {
        std::string label;
        std::string shown;
        float width;
    };
    const Case cases[] = {
        {"", std::string(TextConstants::ListText), 72.0f}, // empty: the placeholder, at the least width
        {"ab", "ab", 72.0f}, // 2 * 9 + 24 = 42 is raised to the least width
        {"abcdefghijklmn", "abcdefghijklmn", 150.0f}, // 14 characters are kept whole
        {"abcdefghijklmno", Suffixed("abcdefghijklm"), 150.0f}, // 15: 13 and the suffix
        {"\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4",
            Suffixed("\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4"),
            150.0f}, // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The width is worked out from the shown text, not from the full label. An empty label is
        // therefore measured by its placeholder.
        const std::string shown = ui::TabLabel::Shown(c.label);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FLOAT_EQ(ui::TabLabel::Width(shown), c.width);
    }
    // Width is called directly here because a label that went through Shown has at most 14
    // characters and would not reach the upper limit.
    EXPECT_FLOAT_EQ(ui::TabLabel::Width("abcdefghijklmnopqrst"), 160.0f) << "20 shown characters: 204 is cut to 160";
}

class ChatTabButtonTest : public uitest::ShellScene { };

TEST_F(ChatTabButtonTest, TheLabelIsPlainTextAndSetsThePreferredWidth)
{
    ui::ChatTabButton& tab = *engine::GameObject::Instantiate(ui::ChatTabButton::CreatePrefab()).GetComponent<ui::ChatTabButton>();
    // Tags count as characters: "<b>Eve</b> th" is exactly 13. GetParsedText gives the text after
    // markup has been handled, so tags that are still there prove that markup is off for this
    // label.
    tab.SetLabel("<b>Eve</b> the Great");
    EXPECT_EQ(tab.Label->GetParsedText(), Suffixed("<b>Eve</b> th")) << "a name's tags show as typed";
    EXPECT_FLOAT_EQ(tab.Layout->preferredWidth(), 150.0f);
    tab.SetText("");
    EXPECT_EQ(tab.Shown(), TextConstants::ListText);
    tab.SetSelected(true);
    EXPECT_EQ(tab.Background->color(), tab.SelectedBackground);
    tab.SetSelected(false);
    EXPECT_EQ(tab.LabelGraphic->color(), tab.NormalLabel);
    EXPECT_GT(tab.NormalLabel.a, 0.0f) << "a tab that is not selected still shows its label";
    // This tab was created without a parent on the canvas, so the test removes it itself.
    engine::Object::DestroyImmediate(tab.gameObject());
}

// The chat outlives the scene, as the container's services outlive the panels.
struct ChatHolder {
    // Being the first base of the fixture, this is built before the scene and destroyed after it.
    // As a plain member of the fixture it would be gone before the scene's base is torn down.
    uitest::FakeChatService chat;
};

// The panel prefab on an 800 x 600 canvas, injected from a container and started.
class ScrollListPanelTest : protected ChatHolder, public uitest::ShellScene {
protected:
    // The service must be bound before InjectFrom asks for it, and the frame afterwards starts the
    // panel. By the time a test body runs, the panel is already subscribed and has asked for the
    // history.
    ScrollListPanelTest()
    {
        container.BindInstance<ui::IChatService>(chat);
        panel = engine::GameObject::Instantiate(ui::ScrollListPanel::CreatePrefab(), &canvas())
                    .GetComponent<ui::ScrollListPanel>();
        panel->InjectFrom(container);
        Frame();
    }

    std::string Shown() const { return panel->MessageText->text(); }
    // Reads the hint as displayed, after markup handling, so a name with tags has to come through
    // as typed.
    std::string Placeholder() const { return static_cast<engine::Text*>(panel->Input->placeholder())->GetParsedText(); }
    // Replaces the list and raises the event the panel listens to, as a change in the service
    // would.
    void Conversations(std::vector<ui::ChatConversation> conversations)
    {
        chat.conversations = std::move(conversations);
        chat.conversationsChanged.Raise();
    }
    // The tab strip's tabs in sibling order, by their shown labels.
    std::vector<std::string> StripLabels() const
    {
        std::vector<std::string> labels;
        const engine::Transform& strip = *panel->TabContainer;
        for (std::size_t i = 0; i < strip.childCount(); ++i) {
            const auto* tab = strip.GetChild(i).gameObject().GetComponent<ui::ChatTabButton>();
            // A tab whose destruction has been requested can still be a child of the strip, so it
            // is left out.
            if (tab && !tab->gameObject().IsDestroyRequested())
                labels.push_back(tab->Shown());
        }
        return labels;
    }
    void Press(engine::Vector2 at)
    {
        input.MoveMouse(at);
        input.PressButton(0);
        Frame();
        input.ReleaseButton(0);
        Frame();
    }

    engine::Container container;
    // Points to a component in the scene and is not owned here. The sprite test replaces it with a
    // second panel.
    ui::ScrollListPanel* panel = nullptr;
};

TEST_F(ScrollListPanelTest, SetVisibleRefreshesOnlyAPanelThatEndsUpShown)
{
    struct Case {
        bool shownBefore;
        bool visible;
        const char* expectedText;
        const char* why;
    };
    const Case cases[] = {
        {true, true, "a\nb", "showing a shown panel rebuilds its rows"},
        {false, true, "a\nb", "showing a hidden panel enables it, which refreshes"},
        {false, false, "old", "hiding a hidden panel does nothing"},
        {true, false, "old", "hiding a shown panel only switches it off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The order matters. Enabling the panel refreshes its text, so "old" is written afterwards
        // as a mark that nothing has been rebuilt. The feed is then changed without raising an
        // event, so only SetVisible can bring in the new lines.
        panel->gameObject().SetActive(c.shownBefore);
        panel->MessageText->SetText("old");
        chat.feed = chat.Texts({"a", "b"});

        panel->SetVisible(c.visible);

        EXPECT_EQ(panel->gameObject().activeSelf(), c.visible);
        EXPECT_EQ(Shown(), c.expectedText);
    }
}

TEST_F(ScrollListPanelTest, FollowsTheChatOnlyWhileShownAndAsksForTheHistoryOnEachShow)
{
    // Starting the panel has already asked for the history, so the test counts from here.
    const int asked = chat.historyRequests;
    chat.feed = chat.Texts({"one"});
    chat.linesChanged.Raise();
    EXPECT_EQ(Shown(), "one");

    // A hidden panel stops listening, so the event below leaves the old text in place.
    panel->SetVisible(false);
    chat.feed = chat.Texts({"one", "two"});
    chat.linesChanged.Raise();
    EXPECT_EQ(Shown(), "one");

    panel->SetVisible(true);
    // The panel is already shown, so this call only rebuilds the rows. It must neither subscribe
    // again nor ask for the history.
    panel->SetVisible(true);
    chat.feed = chat.Texts({"three"});
    chat.linesChanged.Raise();
    EXPECT_EQ(Shown(), "three");
    EXPECT_EQ(chat.linesChanged.Count(), 1u) << "showing twice subscribes once";
    EXPECT_EQ(chat.conversationsChanged.Count(), 1u);
    EXPECT_EQ(chat.historyRequests, asked + 1) << "only the enable asks";
}

TEST_F(ScrollListPanelTest, SendsTrimmedInputToTheChosenChannelOrConversationAndNeverBlankInput)
{
    // Two blank inputs and one padded with spaces. Only the third may be sent, and it arrives as
    // "hello" without the spaces.
    for (const char* typed : {"   ", "", "  hello  "}) {
        panel->Input->SetText(typed);
        Click(uitest::CenterOf(panel->SendButton->gameObject()));
    }
    // No tab has been chosen yet, so the message goes to the Private channel with an empty key.
    EXPECT_EQ(chat.sent, (std::vector<Sent> {{"hello", "", ChatChannel::Private}}));
    EXPECT_EQ(panel->Input->text(), "");

    panel->SelectChannel(ChatChannel::Second);
    panel->Input->SetText("wares");
    panel->Send();
    panel->SelectConversation("ann");
    panel->Input->SetText("psst");
    panel->Send();
    // Choosing a conversation sets the key but keeps the channel chosen before it, so both reach
    // the service.
    EXPECT_EQ(chat.sent.back(), (Sent {"psst", "ann", ChatChannel::Second}));
    EXPECT_EQ(chat.sent[1], (Sent {"wares", "", ChatChannel::Second}));
}

TEST_F(ScrollListPanelTest, TheFeedAndAConversationShowTheirOwnLines)
{
    chat.feed = chat.Texts({"[12:00] Ann: hi", "[12:01] Bob: <sprite=2>"});
    // The feed and the conversation get different lines, so showing one in place of the other
    // would be noticed.
    chat.byKey["ann"] = chat.Texts({"from Ann: psst"});
    chat.linesChanged.Raise();
    EXPECT_EQ(Shown(), "[12:00] Ann: hi\n[12:01] Bob: <sprite=2>");

    panel->SelectConversation("ann");
    // The stored line is "from Ann: psst". The extra "ann: " in front is added by the service,
    // which proves that the panel asked it for the conversation's text.
    EXPECT_EQ(Shown(), "ann: from Ann: psst") << "a conversation shows the service's conversation form";
    // This key has no lines. A conversation then shows a placeholder text, whereas the feed at the
    // end of the test stays blank.
    panel->SelectConversation("cid");
    EXPECT_EQ(Shown(), TextConstants::EmptyConversationText);

    chat.feed.clear();
    panel->SelectConversation(std::string(TextConstants::ChatText));
    EXPECT_EQ(panel->SelectedKey(), "") << "the everyone key is channel mode";
    EXPECT_EQ(Shown(), "") << "an empty feed shows an empty text";
}

TEST_F(ScrollListPanelTest, ChannelTabsComeFirstThenOneTabPerConversationReusedByIndex)
{
    EXPECT_EQ(StripLabels(), (std::vector<std::string> {"Private", "Duel", "Trade", "Guild"}));
    EXPECT_EQ(panel->ChannelTab(ChatChannel::Third)->gameObject().name(),
        std::string(TextConstants::ChannelTabNamePrefix) + "Third");

    Conversations({{"ann", "Ann", ""}, {"bob", "<b>Bob</b>", ""}});
    EXPECT_EQ(StripLabels(), (std::vector<std::string> {"Private", "Duel", "Trade", "Guild", "Ann", "<b>Bob</b>"}));
    // A copy of the tab list, kept to check after the next change that the same tab objects are
    // still in use.
    const auto first = panel->ConversationTabs();

    // The conversations come newest first: the tabs keep the order their keys were first met.
    Conversations({{"cid", "Cid", ""}, {"bob", "Bobby", ""}});
    // Ann is missing from the new list but keeps her tab. Bob stays at index 1 and takes his new
    // name, and Cid is added at the end.
    EXPECT_EQ(panel->ConversationTabKeys(), (std::vector<std::string> {"ann", "bob", "cid"}));
    EXPECT_EQ(StripLabels(), (std::vector<std::string> {"Private", "Duel", "Trade", "Guild", "Ann", "Bobby", "Cid"}));
    ASSERT_EQ(panel->ConversationTabs().size(), 3u);
    EXPECT_EQ(panel->ConversationTabs()[0], first[0]) << "the existing tabs are reused";
    EXPECT_EQ(panel->ConversationTabs()[1], first[1]);

    Click(uitest::CenterOf(panel->ConversationTabs()[1]->gameObject()));
    EXPECT_EQ(panel->SelectedKey(), "bob");
    // The hint uses the name from the latest list, not the key or the name the tab was created
    // with.
    EXPECT_EQ(Placeholder(), std::string(TextConstants::ConversationPrefix) + "Bobby");
    EXPECT_EQ(panel->ConversationTabs()[1]->Background->color(), panel->ConversationTabs()[1]->SelectedBackground);
    // Opening a conversation also takes the highlight off the channel tab, so only one tab looks
    // selected.
    EXPECT_EQ(panel->ChannelTab(ChatChannel::Private)->Background->color(),
        panel->ChannelTab(ChatChannel::Private)->NormalBackground);

    Click(uitest::CenterOf(panel->ChannelTab(ChatChannel::Second)->gameObject()));
    EXPECT_EQ(panel->SelectedKey(), "");
    EXPECT_EQ(panel->SelectedChannel(), ChatChannel::Second);
    // In channel mode the hint is the service's own label for the channel.
    EXPECT_EQ(Placeholder(), chat.KindLabel(2));
}

TEST_F(ScrollListPanelTest, AContactRowOpensItsConversationAndTheEveryoneKeyGoesToTheChannel)
{
    // The second contact has an empty key, so there is no conversation to open for it.
    chat.contacts = {{"ann", "<i>Ann</i>", ""}, {"", "Nobody", ""}};
    chat.linesChanged.Raise();
    panel->ToggleContacts();
    ASSERT_TRUE(panel->ContactsPanel->activeSelf());
    ASSERT_EQ(panel->ContactRows().size(), 2u);
    EXPECT_EQ(panel->ContactRows()[0]->Body->GetParsedText(), "<i>Ann</i>") << "a name shows as typed";

    panel->ContactRows()[1]->OnClick();
    EXPECT_EQ(panel->SelectedKey(), "") << "an empty key is inert";

    panel->ContactRows()[0]->OnClick();
    EXPECT_EQ(panel->SelectedKey(), "ann");
    EXPECT_FALSE(panel->ContactsPanel->activeSelf()) << "choosing closes the sub panels";
    // Ann had no conversation yet, so choosing her contact row also adds a tab for her.
    EXPECT_EQ(panel->ConversationTabKeys(), std::vector<std::string> {"ann"});
    // The name comes from the contact, and its tags show as typed here too.
    EXPECT_EQ(Placeholder(), std::string(TextConstants::ConversationPrefix) + "<i>Ann</i>");

    panel->OpenConversation(std::string(TextConstants::ChatText));
    EXPECT_EQ(panel->SelectedKey(), "");
    EXPECT_EQ(panel->ConversationTabKeys(), std::vector<std::string> {"ann"}) << "the everyone key is never stored";
}

TEST_F(ScrollListPanelTest, APressOutsideAnOpenSubPanelAndItsButtonClosesIt)
{
    panel->ToggleContacts();
    ASSERT_TRUE(panel->ContactsPanel->activeSelf());
    // Only the press: a whole click on the button would toggle the panel shut itself.
    input.MoveMouse(uitest::CenterOf(panel->ContactsButton->gameObject()));
    input.PressButton(0);
    Frame();
    // No frame runs between this release and the check, so the button has not received a whole
    // click yet. Only the rule about presses outside is being tested.
    input.ReleaseButton(0);
    EXPECT_TRUE(panel->ContactsPanel->activeSelf()) << "a press on its button keeps it";
    input.MoveMouse(uitest::CenterOf(*panel->ContactsPanel));
    input.PressButton(0);
    Frame();
    input.ReleaseButton(0);
    EXPECT_TRUE(panel->ContactsPanel->activeSelf()) << "a press inside keeps it";
    // A point near the canvas corner, outside both the sub panel and its button.
    input.MoveMouse({5.0f, 5.0f});
    input.PressButton(0);
    Frame();
    input.ReleaseButton(0);
    EXPECT_FALSE(panel->ContactsPanel->activeSelf()) << "a press elsewhere closes it";

    panel->ToggleSprites();
    // Opening the contacts has to close the sprites that the line above opened. The next toggle
    // then closes the contacts themselves.
    panel->ToggleContacts();
    EXPECT_FALSE(panel->SpritePanel->activeSelf()) << "one sub panel at a time";
    panel->ToggleContacts();
    EXPECT_FALSE(panel->ContactsPanel->activeSelf());
}

TEST_F(ScrollListPanelTest, SpriteButtonsStandEightInARowAndAddTheirTags)
{
    // The fixture's panel was started without sprites, so it is removed at once and replaced by
    // one whose prefab has ten.
    engine::Object::DestroyImmediate(panel->gameObject());
    // The sprites have to be in the prefab before it is instantiated, since the grid is filled
    // when the panel starts.
    ui::ScrollListPanel& prefab = *ui::ScrollListPanel::CreatePrefab().GetComponent<ui::ScrollListPanel>();
    for (int i = 0; i < 10; ++i)
        prefab.Sprites.push_back(std::make_shared<engine::Sprite>(
            nullptr, engine::Rect {0, 0, 1, 1}, engine::Vector2 {0.5f, 0.5f}, 100.0f, engine::Vector4::zero()));
    panel = &engine::GameObject::Instantiate(prefab, &canvas());
    panel->InjectFrom(container);
    Frame();

    const engine::Transform& grid = *panel->SpriteGridParent;
    ASSERT_EQ(grid.childCount(), 10u);
    // A button stands at 150 * (i % 8) across and 150 * (i / 8) down, with y negative downwards.
    // Index 7 ends the first row at (1050, 0), 8 starts the second at (0, -150) and 9 follows at
    // (150, -150).
    const auto at = [&](std::size_t i) { return static_cast<const engine::RectTransform&>(grid.GetChild(i)).anchoredPosition(); };
    EXPECT_EQ(at(7), engine::Vector2(1050, 0));
    EXPECT_EQ(at(8), engine::Vector2(0, -150));
    EXPECT_EQ(at(9), engine::Vector2(150, -150));

    panel->Input->SetText("hi ");
    // The tag carries the button's index in the grid and is added directly behind the text already
    // typed, without a separator.
    grid.GetChild(9).gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(panel->Input->text(), "hi <sprite=9>");
}

TEST_F(ScrollListPanelTest, CopyRectFromTakesThePlacementWithUnitScale)
{
    engine::GameObject& frame = engine::CreateUIObject("Frame", &canvas());
    auto& source = static_cast<engine::RectTransform&>(frame.transform());
    // All the values differ from one another, so a property copied into the wrong place would not
    // go unnoticed.
    source.SetAnchorMin({0.1f, 0.2f});
    source.SetAnchorMax({0.3f, 0.4f});
    source.SetPivot({0.0f, 1.0f});
    source.SetSizeDelta({300.0f, 200.0f});
    source.SetAnchoredPosition({12.0f, -8.0f});
    auto& own = static_cast<engine::RectTransform&>(panel->transform());
    // The panel starts at double scale, so the unit scale checked below has to come from the call.
    own.SetLocalScale({2.0f, 2.0f, 1.0f});

    panel->CopyRectFrom(&source);
    EXPECT_EQ(own.anchorMin(), source.anchorMin());
    EXPECT_EQ(own.anchorMax(), source.anchorMax());
    EXPECT_EQ(own.pivot(), source.pivot());
    EXPECT_EQ(own.sizeDelta(), source.sizeDelta());
    EXPECT_EQ(own.anchoredPosition(), source.anchoredPosition());
    EXPECT_EQ(own.localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    panel->CopyRectFrom(nullptr); // nothing to copy: nothing happens
    EXPECT_EQ(own.sizeDelta(), source.sizeDelta());
}

} // namespace
