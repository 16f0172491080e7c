/*
 * Tests the chat view with its strip of conversation tabs, its lines, its input field and a second
 * list of contacts. A fake chat service supplies the conversations, lines and contacts and records
 * what is sent. The tests change the fake or use the view's controls, then compare tabs,
 * selection, title and text. The selected key ties these together: it decides which lines and
 * title are shown and where a message goes, and an empty key stands for the whole chat.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "net/TextConstantsNet.h"
#include "ui/panels/ItemListView.h"
#include "ui/TextConstantsChatPanels.h"
#include "ui/widgets/ItemListTab.h"

#include "FakeChatService.h"
#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sent = uitest::FakeChatService::Sent;

// A base class, listed before the scene, so that the fake is built before the scene and destroyed
// after it. As a plain member it would be gone while the scene, with the view that was given its
// address, still existed.
struct ChatHolder {
    uitest::FakeChatService chat;
};

// The view prefab on the canvas with three conversations, started and refreshed.
class ItemListViewTest : protected ChatHolder, public uitest::ShellScene {
protected:
    ItemListViewTest()
    {
        chat.conversations = {{"ann", "Ann", ""}, {"bob", "Bob", ""}, {"cid", "Cid", ""}};
        view.Construct(&chat);
        Frame();
        view.Refresh();
    }

    // Swaps the list and raises the change event without calling Refresh, so the tabs change only
    // if the view listens to that event.
    void Conversations(std::vector<ui::ChatConversation> conversations)
    {
        chat.conversations = std::move(conversations);
        chat.conversationsChanged.Raise();
    }
    // The strip's children in sibling order, by object name (tabs by their label).
    std::vector<std::string> Strip() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < view.TabParent->childCount(); ++i) {
            const engine::GameObject& child = view.TabParent->GetChild(i).gameObject();
            // An object whose destruction is requested can still be among its parent's children,
            // so it is skipped to give the strip as it will be.
            if (child.IsDestroyRequested())
                continue;
            const auto* tab = child.GetComponent<ui::ItemListTab>();
            names.push_back(tab ? tab->Shown() : child.name());
        }
        return names;
    }

    ui::ItemListView& view
        = *engine::GameObject::Instantiate(ui::ItemListView::CreatePrefab(), &canvas()).GetComponent<ui::ItemListView>();
};

TEST_F(ItemListViewTest, TabsFollowTheConversationsAfterTheAllTabAndBeforeTheTrailingElement)
{
    EXPECT_EQ(Strip(), (std::vector<std::string> {"All", "Ann", "Bob", "Cid", std::string(TextConstants::ItemListTrailingName)}));
    EXPECT_EQ(view.Tabs().size(), 3u);
    EXPECT_EQ(view.AllTab->Background->color(), view.AllTab->SelectedBackground) << "no key: every line";
}

TEST_F(ItemListViewTest, RemovingAConversationInTheMiddleDestroysOnlyItsTabAndTheOthersKeepTheirKeys)
{
    // A copy, so it keeps the three old pointers when the view changes its own list. No frame runs
    // after the change, so the removed tab can still be asked about its pending destruction.
    const auto before = view.Tabs();
    Conversations({{"ann", "Ann", ""}, {"cid", "Cid", ""}});
    ASSERT_EQ(view.Tabs().size(), 2u);
    EXPECT_EQ(view.Tabs()[0], before[0]);
    // Tabs are matched by key and not by position: Cid's object moves from index 2 to 1, and Bob's
    // is not relabelled.
    EXPECT_EQ(view.Tabs()[1], before[2]) << "Cid's tab stays Cid's";
    EXPECT_TRUE(before[1]->gameObject().IsDestroyRequested());
    EXPECT_EQ(view.TabKeys(), (std::vector<std::string> {"ann", "cid"}));

    view.Tabs()[1]->Button->onClick.Invoke();
    EXPECT_EQ(view.SelectedKey(), "cid") << "its click still chooses its own conversation";
    EXPECT_EQ(view.TitleText->text(), std::string(TextConstants::ItemListTitlePrefix) + "Cid");
}

TEST_F(ItemListViewTest, AChosenConversationThatGoesAwayFallsBackToEveryLine)
{
    chat.lines = chat.Texts({"one", "two"});
    chat.byKey["bob"] = chat.Texts({"psst"});
    view.SelectChannel("bob");
    EXPECT_EQ(view.LinesText->text(), "bob: psst");
    EXPECT_EQ(view.Tabs()[1]->Background->color(), view.Tabs()[1]->SelectedBackground);

    // Bob is missing from the new list, so the selection, the lines and the title must all fall
    // back without a further call from the test.
    Conversations({{"ann", "Ann", ""}});
    EXPECT_EQ(view.SelectedKey(), "");
    EXPECT_EQ(view.LinesText->text(), "one\ntwo");
    EXPECT_EQ(view.TitleText->text(), TextConstants::ItemListText);
}

TEST_F(ItemListViewTest, AChosenConversationWithoutLinesShowsThePlaceholder)
{
    view.SelectChannel("ann");
    EXPECT_EQ(view.LinesText->text(), TextConstants::ItemListEmptyText);
    // The placeholder belongs to a chosen conversation; the empty key shows blank text instead.
    view.SelectChannel("");
    EXPECT_EQ(view.SelectedKey(), "");
    EXPECT_EQ(view.LinesText->text(), "") << "every line of an empty chat: nothing";
}

TEST_F(ItemListViewTest, LongLabelsAreCutAndTheirWidthClamped)
{
    Conversations({{"x", "abcdefghijklmnopqrst", ""}, {"y", "", ""}});
    // The label has 20 letters; the first 13, a to m, are kept and the suffix is added. The width
    // requested for this tab is 150.
    EXPECT_EQ(view.Tabs()[0]->Shown(), "abcdefghijklm" + std::string(TextConstants::TextSuffix));
    EXPECT_FLOAT_EQ(view.Tabs()[0]->Layout->preferredWidth(), 150.0f);
    EXPECT_EQ(view.Tabs()[1]->Shown(), TextConstants::ListText) << "an empty label shows the placeholder";
}

TEST_F(ItemListViewTest, SendTrimsClearsAndGoesToTheChosenConversation)
{
    // Blanks trim to nothing, so this Send leaves no entry: three sends give two records. The
    // second goes out with an empty key because no conversation is chosen yet.
    view.Input->SetText("   ");
    view.Send();
    view.Input->SetText("  hi all ");
    view.SendButton->onClick.Invoke();
    view.SelectChannel("ann");
    view.Input->SetText("psst");
    view.Send();
    EXPECT_EQ(chat.sent, (std::vector<Sent> {{"hi all", "", ui::ItemListView::SendChannel},
                             {"psst", "ann", ui::ItemListView::SendChannel}}));
    EXPECT_EQ(view.Input->text(), "");
}

TEST_F(ItemListViewTest, TheSecondListShowsTheContactsAndAnEntryChoosesItsConversation)
{
    // Set after the view's refresh and without an event, so opening the list has to fetch the
    // contacts.
    chat.contacts = {{"dee", "<b>Dee</b>", ""}, {"eve", "", ""}};
    EXPECT_FALSE(view.ToggleObject->activeSelf()) << "hidden at set-up";
    view.ToggleButton->onClick.Invoke();
    ASSERT_TRUE(view.ToggleObject->activeSelf());
    ASSERT_EQ(view.SecondListParent->childCount(), 2u);
    const auto label = [&](std::size_t i) {
        return view.SecondListParent->GetChild(i).gameObject().GetComponentInChildren<engine::Text>()->GetParsedText();
    };
    // GetParsedText gives the text as displayed. Tags still present in it mean that the name is
    // shown literally and not as bold text.
    EXPECT_EQ(label(0), "<b>Dee</b>");
    EXPECT_EQ(label(1), TextConstants::ListText);

    // No conversation has the key dee, yet choosing the contact selects it and puts the contact's
    // name in the title.
    view.SecondListParent->GetChild(0).gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(view.SelectedKey(), "dee");
    EXPECT_EQ(view.TitleText->text(), std::string(TextConstants::ItemListTitlePrefix) + "<b>Dee</b>");
    EXPECT_FALSE(view.TitleText->richText()) << "the title may name another player";
    view.ToggleSecondList();
    EXPECT_FALSE(view.ToggleObject->activeSelf());
}

} // namespace
