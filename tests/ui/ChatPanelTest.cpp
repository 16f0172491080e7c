/*
 * Drives the chat panel, its surrounding frame and the rich-text helpers, and checks what they
 * show and what they hand to fake services. The ChatPanelTest fixture fills the fake chat with two
 * contacts and two lines, creates the panel inactive, injects the fakes and then activates it, so
 * a test starts with finished rows. Tests change the fake's data and raise linesChanged to cause a
 * rebuild. In the partner dropdown, value 0 stands for everyone and the contacts follow from value
 * 1. The last two tests need no scene.
 */
#include "PanelTestSupport.h"

#include "engine/content/Sprite.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "net/TextConstantsNet.h"
#include "ui/model/ChatEntry.h"
#include "ui/panels/ChatPanel.h"
#include "ui/widgets/ContactRow.h"
#include "FakeChatService.h"
#include "ui/panels/ChatScreenPanel.h"
#include "ui/ports/IChatService.h"
#include "ui/ports/IChatWindow.h"
#include "ui/ports/IScrollListPanel.h"
#include "ui/prefabs/PanelPrefabs.h"
#include "ui/RichTextEscape.h"
#include "ui/widgets/TextBlockRow.h"
#include "ui/TextConstantsPanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

using FakeChat = uitest::FakeChatService;
using Sent = FakeChat::Sent;

// Counts the calls and does nothing else. IsOpen stays false even after Open, so code under test
// cannot learn from it that the window was opened.
class FakeWindow final : public ui::IChatWindow {
public:
    void Open() override { ++opens; }
    void Close() override { ++closes; }
    bool IsOpen() const override { return false; }
    int opens = 0;
    int closes = 0;
};

// A line whose display string has the client's own tags around what the players typed, escaped.
ui::ChatEntry Line(std::string sender, std::string text)
{
    ui::ChatEntry entry;
    // Rich has to be built first, as the moves below leave sender and text with unspecified
    // contents.
    entry.Rich = "<b>" + ui::RichTextEscape::Escape(sender) + "</b>: " + ui::RichTextEscape::EscapeKeepingSprites(text);
    entry.SenderDisplay = std::move(sender);
    entry.Text = std::move(text);
    return entry;
}

// Makes a new object on each call, so tests can tell icons apart by pointer.
std::shared_ptr<engine::Sprite> Icon()
{
    return std::make_shared<engine::Sprite>(
        nullptr, engine::Rect {0, 0, 1, 1}, Vector2 {0.5f, 0.5f}, 100.0f, engine::Vector4::zero());
}

std::vector<std::string> OptionTexts(const engine::Dropdown& dropdown)
{
    std::vector<std::string> texts;
    for (const auto& option : dropdown.options())
        texts.push_back(option.text);
    return texts;
}

// The services outlive the scene, whose objects still let go of them when it ends.
struct ChatServices {
    FakeChat chat;
    FakeWindow window;
};

// The chat panel prefab, centred on an 800 x 600 screen, with two partners and two lines.
class ChatPanelTest : public ChatServices, public paneltest::PanelScene {
protected:
    ChatPanelTest()
    {
        // The order matters: data first, then Construct, then activation, so that the panel has
        // its services and their contents when it first builds its rows.
        chat.contacts = {{"u1", "Ann", "friend"}, {"u2", "Bob", "guild"}};
        chat.lines = {Line("Ann", "hi"), Line("Bob", "hello")};
        panel.Construct(chat, window);
        panel.gameObject().SetActive(true);
        Frame(); // Start
        Frame(); // the rows are sized
    }

    void Type(std::string text)
    {
        Click(*panel.Input);
        Next().TypeText(std::move(text));
        Drain();
    }

    // Gives the source strings with their tags, not the parsed text, so expected values include
    // the bold tags around the sender.
    std::vector<std::string> RowTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& row : panel.MessageRows())
            texts.push_back(row->Body->text());
        return texts;
    }

    ui::ChatPanel& panel = engine::GameObject::Instantiate(
        *ui::PanelPrefabs::BuildChatPanel().GetComponent<ui::ChatPanel>(), &root(), engine::InstantiateMode::Inactive);
};

TEST_F(ChatPanelTest, RowsShowTheLinesAndThePartners)
{
    EXPECT_EQ(RowTexts(), (std::vector<std::string> {"<b>Ann</b>: hi", "<b>Bob</b>: hello"}));
    ASSERT_EQ(panel.PartnerRows().size(), 2u);
    EXPECT_EQ(panel.PartnerRows()[1]->Key(), "u2");
    EXPECT_EQ(panel.PartnerRows()[1]->Body->text(), "Bob");
    EXPECT_EQ(panel.MessageRows()[1]->transform().parent(), &panel.MessageContent->transform());
    EXPECT_LT(panel.MessageRows()[1]->transform().position().y, panel.MessageRows()[0]->transform().position().y)
        << "rows are stacked downwards";
}

TEST_F(ChatPanelTest, TypedTagsStayLiteralWhileTheClientsOwnTagsWork)
{
    // Sender and text both carry typed tags, including a closing noparse tag that could end a
    // protected stretch early. Just the sprite tag may take effect: it becomes U+FFFC, whose UTF-8
    // bytes are EF BF BC.
    chat.lines = {Line("<color=red>Eve", "<b>loud</b> <sprite=3></noparse><i>")};
    chat.contacts = {{"u9", "<b>Eve</b>", ""}};
    chat.linesChanged.Raise();
    Frame();
    const engine::Text& body = *panel.MessageRows()[0]->Body;
    EXPECT_EQ(body.GetParsedText(), "<color=red>Eve: <b>loud</b> \xEF\xBF\xBC</noparse><i>")
        << "the name tag is the client's and vanishes; the sprite shows as one object character";
    const engine::Text& partnerLabel = *panel.PartnerRows()[0]->Body;
    EXPECT_EQ(partnerLabel.GetParsedText(), "<b>Eve</b>") << "names are shown without rich text";
    EXPECT_EQ(panel.PartnerDropdown->captionText()->GetParsedText(), TextConstants::AllPartnersLabel);
    panel.PartnerDropdown->SetValue(1);
    EXPECT_EQ(panel.PartnerDropdown->captionText()->GetParsedText(), "<b>Eve</b>");
}

TEST_F(ChatPanelTest, TheSendButtonSendsToEveryoneOrToTheChosenPartner)
{
    Type("hello all");
    Click(*panel.SendButton);
    // Comparing the whole list also proves that one click sent one message. The empty key means
    // everyone.
    EXPECT_EQ(chat.sent, (std::vector<Sent> {{"hello all", "", ui::ChatPanel::SendChannel}}));
    EXPECT_EQ(panel.Input->text(), "") << "the input is cleared after sending";

    // Value 2 is the second contact, Bob, because value 0 is everyone; hence the key u2 below.
    panel.PartnerDropdown->SetValue(2);
    Type("psst");
    Click(*panel.SendButton);
    EXPECT_EQ(chat.sent.back(), (Sent {"psst", "u2", ui::ChatPanel::SendChannel}));
}

TEST_F(ChatPanelTest, BlankInputSendsNothingAndStays)
{
    Type("   ");
    Click(*panel.SendButton);
    EXPECT_TRUE(chat.sent.empty());
    EXPECT_EQ(panel.Input->text(), "   ");
}

TEST_F(ChatPanelTest, ClickingAContactRowChoosesTheContactForTheNextSend)
{
    // Typed before the contact is chosen, so the final send also shows that choosing leaves the
    // input alone.
    Type("see you");
    Click(*panel.ButtonA);
    ASSERT_TRUE(panel.SidePanelA->activeSelf());
    Frame();
    Click(*panel.PartnerRows()[0]);
    EXPECT_TRUE(chat.sent.empty()) << "choosing a contact sends nothing";
    EXPECT_EQ(panel.PartnerDropdown->value(), 1);
    Click(*panel.SendButton);
    EXPECT_EQ(chat.sent, (std::vector<Sent> {{"see you", "u1", ui::ChatPanel::SendChannel}}));

    // Neither call may fall back to value 0, which would turn the next message into one for
    // everyone.
    panel.SelectContact("nobody");
    panel.SelectContact("");
    EXPECT_EQ(panel.PartnerDropdown->value(), 1) << "an unknown or empty key changes nothing";
}

TEST_F(ChatPanelTest, APartnerStaysChosenByNameAcrossRebuilds)
{
    panel.PartnerDropdown->SetValue(2); // Bob
    // Bob moves from value 2 to value 4, as he is now the fourth contact after the entry for
    // everyone. Keeping the number instead would leave Ann chosen, who now has value 2.
    chat.contacts = {{"u3", "Cid", ""}, {"u1", "Ann", ""}, {"u4", "Dee", ""}, {"u2", "Bob", ""}};
    chat.linesChanged.Raise();
    EXPECT_EQ(OptionTexts(*panel.PartnerDropdown),
        (std::vector<std::string> {std::string(TextConstants::AllPartnersLabel), "Cid", "Ann", "Dee", "Bob"}));
    EXPECT_EQ(panel.PartnerDropdown->value(), 4);
}

TEST_F(ChatPanelTest, TwoRebuildsInOneFrameLeaveOneSetOfRows)
{
    panel.RestartRows();
    panel.RestartRows();
    Frame();
    EXPECT_EQ(panel.MessageRows().size(), 2u);
    // Counting the children as well as MessageRows finds rows that are still in the scene although
    // the panel no longer lists them.
    EXPECT_EQ(panel.MessageContent->transform().childCount(), 2u) << "the rows of the first build are gone";
    EXPECT_EQ(panel.PartnerContent->transform().childCount(), 2u);
}

TEST_F(ChatPanelTest, WhileDisabledChangesAreMissedAndTheNextEnableCatchesUp)
{
    panel.gameObject().SetActive(false);
    chat.lines.push_back(Line("Cid", "late"));
    chat.linesChanged.Raise();
    EXPECT_EQ(panel.MessageRows().size(), 2u);

    // Opened while the panel is inactive, so that the activation is what has to close it. No Frame
    // follows, so the rows must be rebuilt within the activation itself.
    panel.SidePanelA->SetActive(true);
    panel.gameObject().SetActive(true);
    EXPECT_EQ(panel.MessageRows().size(), 3u);
    EXPECT_FALSE(panel.SidePanelA->activeSelf()) << "the side panels close on every enable";
}

TEST_F(ChatPanelTest, SeventeenSpritesMakeRowsOfEightGrowingDownwards)
{
    // The fixture's panel is gone after this, so the panel reference must not be used in the rest
    // of the test.
    engine::Object::DestroyImmediate(panel.gameObject());
    ui::ChatPanel& prefab = *ui::PanelPrefabs::BuildChatPanel().GetComponent<ui::ChatPanel>();
    for (int i = 0; i < 17; ++i)
        prefab.Sprites.push_back(Icon());
    ui::ChatPanel& fresh = engine::GameObject::Instantiate(prefab, &root());
    fresh.Construct(chat, window);
    Frame();

    const engine::Transform& grid = *fresh.SpriteGridContent;
    ASSERT_EQ(grid.childCount(), 17u);
    const auto at = [&](size_t i) { return paneltest::RectOf(grid.GetChild(i).gameObject()).anchoredPosition(); };
    // Cells are 150 apart, 8 to a row: index i sits at x = (i % 8) * 150 and y = -(i / 8) * 150.
    // Index 15 gives 7 * 150 = 1050 and -150, and index 16 starts the third row at -300.
    EXPECT_EQ(at(0), Vector2(0, 0));
    EXPECT_EQ(at(7), Vector2(1050, 0));
    EXPECT_EQ(at(8), Vector2(0, -150));
    EXPECT_EQ(at(15), Vector2(1050, -150));
    EXPECT_EQ(at(16), Vector2(0, -300));
    EXPECT_EQ(grid.GetChild(9).gameObject().GetComponent<engine::Image>()->sprite(), prefab.Sprites[9]);

    Click(*fresh.ButtonB);
    Frame();
    // A child's index is the number in its tag, and clicking 9 before 0 shows that tags are
    // appended in click order.
    Click(*grid.GetChild(9).gameObject().GetComponent<engine::Button>());
    Click(*grid.GetChild(0).gameObject().GetComponent<engine::Button>());
    EXPECT_EQ(fresh.Input->text(), "<sprite=9><sprite=0>");
}

TEST_F(ChatPanelTest, TheCloseButtonClosesTheChatWindow)
{
    Click(*panel.CloseButton);
    EXPECT_EQ(window.closes, 1);
}

TEST_F(ChatPanelTest, KindIconsFollowTheKindWhenTheArrayIsLongEnough)
{
    const auto a = Icon(), b = Icon(), c = Icon(), d = Icon(), e = Icon();
    panel.KindIcons = {a, b, c, d, e};
    // Each kind has a fixed position in the array: 1 for MessageTypeUnit, then 2, 3 and 4 for
    // PartnerKindB, PartnerKindC and PartnerKindD. Position 0 is the default for an unknown kind.
    EXPECT_EQ(panel.KindIcon(TextConstants::MessageTypeUnit), b);
    EXPECT_EQ(panel.KindIcon(TextConstants::PartnerKindB), c);
    EXPECT_EQ(panel.KindIcon(TextConstants::PartnerKindC), d);
    EXPECT_EQ(panel.KindIcon(TextConstants::PartnerKindD), e);
    EXPECT_EQ(panel.KindIcon("stranger"), a);
    // Three icons cover positions 0 to 2. PartnerKindC needs position 3 and gets the default
    // instead; an empty array has no default either, so the result is null.
    panel.KindIcons = {a, b, c};
    EXPECT_EQ(panel.KindIcon(TextConstants::PartnerKindC), a) << "too short for that kind: the default";
    panel.KindIcons.clear();
    EXPECT_EQ(panel.KindIcon(TextConstants::PartnerKindB), nullptr);

    panel.KindIcons = {a, b, c};
    chat.linesChanged.Raise();
    EXPECT_EQ(panel.PartnerDropdown->options()[1].image, c) << "Ann is a friend";
    EXPECT_EQ(panel.PartnerDropdown->options()[0].image, nullptr) << "everyone has no icon";
}

// Being a Behaviour, it can be added to the frame's own object. It logs visibility calls in order,
// so a repeated call shows up as an extra entry.
class FakeList : public engine::Behaviour, public ui::IScrollListPanel {
public:
    void SetVisible(bool visible) override { shown.push_back(visible); }
    void InjectFrom(engine::Container&) override { ++injections; }
    std::vector<bool> shown;
    int injections = 0;
};

TEST_F(ChatPanelTest, TheChatFrameInjectsItsListOnceAndRefreshesItOnShow)
{
    engine::Container container;
    ui::ChatScreenPanel& frame = engine::GameObject::Instantiate(
        *ui::PanelPrefabs::BuildChatScreenPanel().GetComponent<ui::ChatScreenPanel>(), &root());
    FakeList& list = frame.gameObject().AddComponent<FakeList>();
    frame.MessageList = &list;
    frame.Construct(window, container);

    // Start has not run yet, so the injection cannot depend on it. The later count of 1 checks
    // that neither showing the frame nor Start injects again.
    frame.SetVisible(false); // before any Start
    EXPECT_EQ(list.injections, 1);
    EXPECT_FALSE(frame.gameObject().activeSelf());
    EXPECT_EQ(list.shown, std::vector<bool> {false}) << "the list goes with the frame";

    frame.SetVisible(true);
    Frame(); // Start
    EXPECT_EQ(list.injections, 1);
    EXPECT_EQ(list.shown, (std::vector<bool> {false, true}));
    Click(*frame.CloseButton);
    EXPECT_EQ(window.closes, 1);
}

TEST(ChatEntryTest, ALineIsForEveryoneWithoutARecipientOrWithTheDefaultOne)
{
    // An absent, an empty and the ChatText recipient all mean everyone. The trailing space makes
    // an ordinary recipient, since nothing is trimmed.
    const struct {
        std::optional<std::string> recipient;
        bool everyone;
    } cases[] = {
        {std::nullopt, true}, {"", true}, {std::string(TextConstants::ChatText), true}, {"bob", false},
        {std::string(TextConstants::ChatText) + " ", false}, // exact comparison
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipient.value_or("(none)"));
        ui::ChatEntry entry;
        entry.Recipient = c.recipient;
        EXPECT_EQ(entry.IsEmptyOrDefault(), c.everyone);
    }
}

TEST(RichTextEscapeTest, EscapedTextShowsEveryCharacterAsTyped)
{
    // In these cases shown equals typed, and shownKeepingSprites differs just for the sprite tag
    // with two digits, which becomes one U+FFFC. Malformed, unclosed or over-long sprite tags stay
    // text in both modes.
    const struct {
        std::string_view typed;
        std::u32string_view shown;
        std::u32string_view shownKeepingSprites;
    } cases[] = {
        {"plain", U"plain", U"plain"},
        {"<b>bold</b>", U"<b>bold</b>", U"<b>bold</b>"},
        {"</noparse><i>x", U"</noparse><i>x", U"</noparse><i>x"},
        {"<noparse><b>", U"<noparse><b>", U"<noparse><b>"},
        {"a<<b>", U"a<<b>", U"a<<b>"},
        {"<sprite=12>", U"<sprite=12>", U"\uFFFC"},
        {"<sprite=12345>", U"<sprite=12345>", U"<sprite=12345>"}, // more digits than a button writes
        {"<sprite=x>", U"<sprite=x>", U"<sprite=x>"},
        {"<sprite=1", U"<sprite=1", U"<sprite=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        // Checks the characters after parsing and not the escaped string itself, so the way of
        // escaping may change without breaking the test.
        EXPECT_EQ(engine::TextLayout::Parse(ui::RichTextEscape::Escape(c.typed), true).characters, c.shown);
        EXPECT_EQ(engine::TextLayout::Parse(ui::RichTextEscape::EscapeKeepingSprites(c.typed), true).characters,
            c.shownKeepingSprites);
    }
}

} // namespace
