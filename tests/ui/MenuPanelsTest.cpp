#include "ui/prefabs/LabelTextureCatalog.h"
#include "engine/core/Subscription.h"
#include "ui/panels/ScrollListPanel.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/WorldActionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/ports/IChatService.h"
#include "ui/screens/ScreenSwitcher.h"

#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Lines whose rows show their text; changing them raises nothing unless the test says so.
class FakeChat final : public ui::IChatService {
public:
    const std::vector<ui::ChatEntry>& Lines() const override { return lines; }
    const std::vector<ui::ChatPartner>& Partners() const override { return m_partners; }
    engine::Event<>& Changed() override { return changed; }
    engine::Event<>& MessageReceived() override { return m_received; }
    void Send(const std::string& text, const std::optional<std::string>& partnerId) override
    {
        sent.push_back(text + (partnerId ? "->" + *partnerId : ""));
    }
    std::optional<std::string> FindPartnerId(std::string_view) const override { return std::nullopt; }
    std::string FormatLine(const ui::ChatEntry& line) const override { return line.Text; }

    void SetLines(const std::vector<std::string>& texts)
    {
        lines.clear();
        for (const auto& text : texts)
            lines.push_back(ui::ChatEntry {.Text = text});
    }

    std::vector<ui::ChatEntry> lines;
    engine::Event<> changed;
    std::vector<std::string> sent;

private:
    std::vector<ui::ChatPartner> m_partners;
    engine::Event<> m_received;
};

// The chat outlives the scene, as the container's services outlive the panels.
struct ChatHolder {
    FakeChat chat;
};

class ScrollListPanelTest : protected ChatHolder, public uitest::ShellScene {
protected:
    ScrollListPanelTest()
    {
        container.BindInstance<ui::IChatService>(chat);
        panel = engine::GameObject::Instantiate(ui::ScrollListPanel::CreatePrefab(), &canvas())
                    .GetComponent<ui::ScrollListPanel>();
        panel->InjectFrom(container);
        Frame();
    }

    std::string Shown() const { return panel->MessageText->text(); }

    engine::Container container;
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
        panel->gameObject().SetActive(c.shownBefore);
        panel->MessageText->SetText("old");
        chat.SetLines({"a", "b"});

        panel->SetVisible(c.visible);

        EXPECT_EQ(panel->gameObject().activeSelf(), c.visible);
        EXPECT_EQ(Shown(), c.expectedText);
    }
}

TEST_F(ScrollListPanelTest, FollowsTheChatOnlyWhileShown)
{
    chat.SetLines({"one"});
    chat.changed.Raise();
    EXPECT_EQ(Shown(), "one");

    panel->SetVisible(false);
    chat.SetLines({"one", "two"});
    chat.changed.Raise();
    EXPECT_EQ(Shown(), "one");

    panel->SetVisible(true);
    panel->SetVisible(true);
    chat.SetLines({"three"});
    chat.changed.Raise();
    EXPECT_EQ(Shown(), "three");
    EXPECT_EQ(chat.changed.Count(), 1u) << "showing twice subscribes once";
}

TEST_F(ScrollListPanelTest, SendsTrimmedInputToEveryoneAndNeverBlankInput)
{
    for (const char* typed : {"   ", "", "  hello  "}) {
        panel->Input->SetText(typed);
        Click(uitest::CenterOf(panel->SendButton->gameObject()));
    }
    EXPECT_EQ(chat.sent, (std::vector<std::string> {"hello"}));
    EXPECT_EQ(panel->Input->text(), "");
}

struct SwitcherHolder {
    ui::ScreenSwitcher switcher;
};

class WorldActionPanelTest : protected SwitcherHolder, public uitest::ShellScene {
protected:
    WorldActionPanelTest()
    {
        panel = engine::GameObject::Instantiate(ui::WorldActionPanel::CreatePrefab(), &canvas())
                    .GetComponent<ui::WorldActionPanel>();
        panel->Construct(switcher);
        subscriptions += panel->Confirmed.Add([this](const std::string& key) { confirmed.push_back(key); });
    }

    bool Open() const { return panel->gameObject().activeSelf(); }

    std::vector<std::string> screenLog;
    uitest::ProbeScreen screen {"screen", screenLog};
    ui::WorldActionPanel* panel = nullptr;
    std::vector<std::string> confirmed;
    const ui::WorldActionTarget a {"Old well", "well-1"};
    const ui::WorldActionTarget b {"Market stall", "stall-7"};
    engine::Subscriptions subscriptions;
};

TEST_F(WorldActionPanelTest, ClosesOnEveryScreenChange)
{
    EXPECT_FALSE(Open());
    panel->Show(&a);
    ASSERT_TRUE(Open());

    switcher.Show(&screen);
    EXPECT_FALSE(Open());

    panel->Show(&a);
    switcher.Show(switcher.Previous());
    EXPECT_FALSE(Open());
}

TEST_F(WorldActionPanelTest, TheActionConfirmsTheLastTargetOnceAndCloses)
{
    panel->Show(&a);
    panel->Show(&b);
    EXPECT_EQ(panel->Caption->text(), "Market stall");
    Frame();

    Click(uitest::CenterOf(panel->ActionButton->gameObject()));

    EXPECT_EQ(confirmed, (std::vector<std::string> {"stall-7"}));
    EXPECT_FALSE(Open());
}

TEST_F(WorldActionPanelTest, DetailsKeepThePopupOpenAndAClickOutsideClosesIt)
{
    panel->Show(&a);
    EXPECT_TRUE(panel->FirstSection->activeSelf());
    EXPECT_FALSE(panel->SecondSection->activeSelf());
    Frame();

    Click(uitest::CenterOf(panel->DetailsButton->gameObject()));
    EXPECT_TRUE(Open());
    EXPECT_TRUE(panel->SecondSection->activeSelf());

    Click({20.0f, 20.0f});
    EXPECT_FALSE(Open());
    EXPECT_TRUE(confirmed.empty());
}

class TextPanelTest : public uitest::ShellScene { };

TEST_F(TextPanelTest, HeightFollowsTheTextWithAFloor)
{
    auto* panel = engine::GameObject::Instantiate(ui::TextPanel::CreatePrefab(), &canvas()).GetComponent<ui::TextPanel>();

    panel->SetText("");
    EXPECT_FLOAT_EQ(panel->Layout->preferredHeight(), ui::TextPanel::MinHeight);
    EXPECT_FLOAT_EQ(panel->Layout->minHeight(), ui::TextPanel::MinHeight);

    panel->SetText("one\ntwo\nthree\nfour");
    const float expected = panel->Text->preferredHeight() + ui::TextPanel::Margin;
    ASSERT_GT(expected, ui::TextPanel::MinHeight);
    EXPECT_FLOAT_EQ(panel->Layout->preferredHeight(), expected);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform&>(panel->transform()).sizeDelta().y, expected);
}

TEST(LabelTextureCatalogTest, FindsTheFirstMatchElseTheDefault)
{
    ui::LabelTextureCatalog catalog;
    EXPECT_EQ(catalog.Find("sword"), nullptr) << "an empty catalogue has no default";
    catalog.Entries = {{"default", "Default", nullptr}, {"sword", "Sword", nullptr}, {"sword", "Second sword", nullptr},
        {std::nullopt, "No key", nullptr}};

    struct Case {
        std::optional<std::string_view> key;
        const char* label;
    };
    for (const Case& c : std::vector<Case> {{"sword", "Sword"}, {"Sword", "Default"}, {"axe", "Default"},
             {std::nullopt, "No key"}, {"", "Default"}}) {
        SCOPED_TRACE(c.key.value_or("(none)"));
        ASSERT_NE(catalog.Find(c.key), nullptr);
        EXPECT_EQ(catalog.Find(c.key)->Label, c.label);
    }
}

} // namespace
