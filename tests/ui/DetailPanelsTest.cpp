/*
 * Checks row stacking, a contact row, the chat panel and the log panel on real prefabs placed in a
 * test scene. The panels are instantiated inactive, given their dependencies through Construct,
 * and only then activated. Their layout finishes over later frames, so the tests advance time with
 * Frame() and look at the state between steps. The chat tests feed the panel from a fake service,
 * while the log test writes through a real server connection.
 */
#include "PanelTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ILogSink.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/requests/LoginRequest.h"
#include "ui/panels/ChatPanel.h"
#include "ui/panels/LogViewPanel.h"
#include "ui/ports/IChatWindow.h"
#include "ui/prefabs/PanelPrefabs.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/widgets/ContactRow.h"
#include "ui/widgets/LineRow.h"
#include "ui/widgets/RowPlacement.h"

#include "FakeChatService.h"
#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using paneltest::RectOf;

class DetailPanelsTest : public paneltest::PanelScene { };

TEST_F(DetailPanelsTest, RowsStackFromTheTopTenApartAndThePanelTakesTheTotal)
{
    engine::GameObject& parent = engine::CreateUIObject("Rows", &root());
    // Stack places the rows in the order of this vector, so index 0 ends up at the top.
    std::vector<engine::Ref<ui::LineRow>> rows;
    // Without text a row's content height is its padding.
    for (float padding : {20.0f, 30.0f, 40.0f}) {
        ui::LineRow& row = engine::GameObject::Instantiate(*ui::LineRow::CreatePrefab().GetComponent<ui::LineRow>(), &parent.transform());
        row.Padding = padding;
        rows.emplace_back(&row);
    }
    // The rows add up to 20 + 30 + 40 = 90 and each is followed by a gap of 10, the last one
    // included, which gives 120. Offsets go downward as negative y: the second row starts at -(20
    // + 10) = -30, the third at -(30 + 30 + 10) = -70.
    EXPECT_FLOAT_EQ(ui::RowPlacement::Stack(rows, &RectOf(parent), 10.0f), 120.0f);
    EXPECT_FLOAT_EQ(RectOf(rows[0]->gameObject()).anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(RectOf(rows[1]->gameObject()).anchoredPosition().y, -30.0f);
    EXPECT_FLOAT_EQ(RectOf(rows[2]->gameObject()).anchoredPosition().y, -70.0f);
    EXPECT_FLOAT_EQ(RectOf(rows[2]->gameObject()).sizeDelta().y, 40.0f) << "each row is fitted to its content";
    EXPECT_FLOAT_EQ(RectOf(parent).sizeDelta().y, 120.0f);
}

TEST_F(DetailPanelsTest, AContactRowWithoutAButtonGetsOneAndAnEmptyKeyRaisesNothing)
{
    engine::GameObject& object = engine::CreateUIObject("Row", &root());
    ui::ContactRow& row = object.AddComponent<ui::ContactRow>();
    row.Body = &engine::CreateUIObject("Label", &object.transform()).AddComponent<engine::Text>();
    engine::GameObject& badge = engine::CreateUIObject("Badge", &object.transform());
    row.Badge = &badge.transform();
    std::vector<std::string> clicked;
    // The handler writes into clicked, which is declared first and therefore outlives the
    // subscription.
    const auto subscription = row.Clicked.Add([&](const std::string& key) { clicked.push_back(key); });

    // The key is empty and the name contains markup. The tags have to come out as literal
    // characters, so the parsed text below equals the raw name.
    row.Setup("", "<b>Nobody</b>");
    auto* button = object.GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << "every row is clickable";
    const auto* image = object.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // An almost transparent image gives the whole row a surface for the pointer. The label's own
    // raycast target is off, so it does not take the hit instead of the row.
    EXPECT_FLOAT_EQ(image->color().a, 0.01f);
    EXPECT_TRUE(image->raycastTarget());
    EXPECT_FALSE(row.Body->raycastTarget());
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(row.Body->GetParsedText(), "<b>Nobody</b>");
    const auto* layout = object.GetComponent<engine::LayoutElement>();
    ASSERT_NE(layout, nullptr);
    // Comparing vectors checks all three layout values at once. The equality is exact, which works
    // because 36, 40 and 1 have exact float representations.
    EXPECT_EQ(std::vector<float>({layout->minHeight(), layout->preferredHeight(), layout->flexibleWidth()}),
        std::vector<float>({36.0f, 40.0f, 1.0f}));
    button->onClick.Invoke();
    EXPECT_TRUE(clicked.empty()) << "an empty key is inert";

    row.Setup("ann", "Ann"); // again: one button, one listener
    button->onClick.Invoke();
    // Setup may run repeatedly on one row. A second listener would put "ann" into clicked twice,
    // and a listener still bound to the old key would add nothing.
    EXPECT_EQ(object.GetComponents<engine::Button>().size(), 1u);
    EXPECT_EQ(clicked, std::vector<std::string> {"ann"});
}

// Reports itself open whatever is called on it, so Open and Close cannot alter what a panel sees.
class FakeWindow final : public ui::IChatWindow {
public:
    void Open() override { }
    void Close() override { }
    bool IsOpen() const override { return true; }
};

// A separate base so that the fakes can be listed before PanelScene in the fixture. Bases are
// built in that order and destroyed in reverse, so the fakes still exist while the scene is torn
// down.
struct ChatServices {
    uitest::FakeChatService chat;
    FakeWindow window;
};

class ChatRebuildTest : public ChatServices, public paneltest::PanelScene {
protected:
    // Activation comes last because the panel must already have its chat service and window when
    // it starts.
    ui::ChatPanel& MakePanel()
    {
        ui::ChatPanel& panel = engine::GameObject::Instantiate(
            *ui::PanelPrefabs::BuildChatPanel().GetComponent<ui::ChatPanel>(), &root(), engine::InstantiateMode::Inactive);
        panel.Construct(chat, window);
        panel.gameObject().SetActive(true);
        return panel;
    }
};

TEST_F(ChatRebuildTest, ANewerRebuildStopsTheOlderAndOnlyTheNewestLaysOutAndScrolls)
{
    chat.lines = chat.Texts({"a", "b", "c"});
    ui::ChatPanel& panel = MakePanel();
    Frame(); // Start: the first build waits for the end of the frame
    // Moves the scroll position away from 0, so that the 0 expected at the end can only come from
    // the rebuild.
    panel.MessageScroll->SetNormalizedPosition({0.0f, 1.0f});
    chat.lines = chat.Texts({"d"});
    chat.linesChanged.Raise(); // a second build while the first waits
    // Three old rows plus the new "d" make 4 children. MessageRows() already holds just the new
    // row, so the child count and the row list differ until the frame ends.
    EXPECT_EQ(panel.MessageContent->transform().childCount(), 4u) << "the old rows go at the end of the frame";
    ASSERT_EQ(panel.MessageRows().size(), 1u);
    EXPECT_TRUE(panel.RowsRunning());

    Frame(); // the rows are stacked
    // One row also carries its trailing gap, the same rule that Stack follows.
    const float height = panel.MessageRows()[0]->ContentHeight() + ui::ChatPanel::RowGap;
    EXPECT_FLOAT_EQ(panel.MessageContent->sizeDelta().y, height);
    Frame(); // the scroll
    EXPECT_FALSE(panel.RowsRunning()) << "the finished build clears its handle";
    EXPECT_FLOAT_EQ(panel.MessageScroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(panel.MessageContent->transform().childCount(), 1u);
}

TEST_F(ChatRebuildTest, AnEmptyChatLeavesBothParentsAtHeightZero)
{
    ui::ChatPanel& panel = MakePanel();
    Frame();
    Frame();
    // With no rows there is no trailing gap either, so the height is exactly 0 and not RowGap.
    EXPECT_FLOAT_EQ(panel.MessageContent->sizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(panel.PartnerContent->sizeDelta().y, 0.0f);
}

class LogViewPanelTest : public paneltest::PanelScene {
protected:
    // The panel is still inactive here, so each test decides when it starts and can write log
    // lines beforehand.
    LogViewPanelTest()
    {
        panel.Construct(switcher);
        panel.ReturnScreen = &back;
    }

    // Copies the label texts in row order, so the result stays unchanged when the panel is
    // refreshed later.
    std::vector<std::string> RowTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& row : panel.Rows())
            texts.push_back(row->Body->text());
        return texts;
    }

    // Members are initialized in declaration order: log has to precede back, which receives it.
    std::vector<std::string> log;
    uitest::ProbeScreen back {"Back", log};
    ui::ScreenSwitcher switcher;
    ui::LogViewPanel& panel = engine::GameObject::Instantiate(
        *ui::LogViewPanel::CreatePrefab().GetComponent<ui::LogViewPanel>(), &root(), engine::InstantiateMode::Inactive);
};

TEST_F(LogViewPanelTest, ShowsTheLogAsTheConnectionWroteItWithTheLoginsSecretsMasked)
{
    foundation::SilentLogSink sink;
    net::ServerConnection connection(sink);
    net::LoginRequest login;
    login.UserName = "ann";
    login.Password = "hunter2-secret";
    login.Code = "918273";
    // The panel is never handed this connection, so the line has to reach it through a log that
    // both share. Sending before activation puts the login into the panel's first fill.
    connection.Send(net::JsonHelper::Serialize(login));

    panel.gameObject().SetActive(true);
    Frame();
    Frame();
    const std::vector<std::string> texts = RowTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts, panel.Lines());
    EXPECT_NE(texts.back().find("ann"), std::string::npos) << "the sent login is listed";
    for (const std::string& text : texts) {
        // Every row is searched, not just the login's, because a secret must not show up in any
        // line. The user name, checked above, stays readable.
        EXPECT_EQ(text.find("hunter2-secret"), std::string::npos) << text;
        EXPECT_EQ(text.find("918273"), std::string::npos) << text;
    }
    EXPECT_FALSE(panel.Rows().back()->Body->richText()) << "log lines show as they stand";

    connection.Send("{\"type\":\"later\"}");
    EXPECT_EQ(panel.Rows().size(), texts.size()) << "later lines wait for the next refresh";
    panel.Refresh();
    // One Send adds exactly one line, and it shows only after Refresh.
    EXPECT_EQ(panel.Rows().size(), texts.size() + 1);
}

TEST_F(LogViewPanelTest, TheCloseButtonShowsTheReturnScreen)
{
    panel.gameObject().SetActive(true);
    Frame();
    panel.CloseButton->onClick.Invoke();
    EXPECT_EQ(switcher.Current(), &back);
}

} // namespace
