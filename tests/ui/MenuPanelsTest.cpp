/*
 * Tests three small pieces of the menu: the world action popup, the text panel that grows with its
 * text, and the label texture lookup. The popup test instantiates its prefab on the shell canvas,
 * connects it to a screen switcher and collects the confirmed keys, so that a test can show
 * targets, click, and compare what was confirmed. The text panel tests compare the layout height
 * with the measured text plus a margin, and the lookup test needs no scene.
 */
#include "ui/prefabs/LabelTextureCatalog.h"
#include "engine/core/Subscription.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/WorldActionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/screens/ScreenSwitcher.h"

#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// As the first base, this is built before the scene and destroyed after it, so the panel's
// switcher outlives the scene that holds the panel. A plain member of the fixture would be gone
// before the scene is torn down.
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
    // The probe is given the log by name, so the log has to be declared above it.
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
    // Going back is a screen change like any other and must close the popup too.
    switcher.Show(switcher.Previous());
    EXPECT_FALSE(Open());
}

TEST_F(WorldActionPanelTest, TheActionConfirmsTheLastTargetOnceAndCloses)
{
    panel->Show(&a);
    // The second call replaces the first target while the popup is open: the caption changes, and
    // only "stall-7" is confirmed below.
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

    // A point near the corner of the screen, away from the popup. It closes without confirming
    // anything.
    Click({20.0f, 20.0f});
    EXPECT_FALSE(Open());
    EXPECT_TRUE(confirmed.empty());
}

class TextPanelTest : public uitest::ShellScene { };

// The height is the text's preferred height plus the margin, but never less than MinHeight. The
// ASSERT lines check that each text really falls on the intended side of the floor; with other
// font metrics the comparisons after them could pass without testing anything.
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

    // The small font makes one line plus the margin lower than the floor, and the height has to
    // shrink back from the four-line value.
    panel->Text->SetFontSize(6.0f);
    panel->SetText("one line");
    ASSERT_LT(panel->Text->preferredHeight() + ui::TextPanel::Margin, ui::TextPanel::MinHeight);
    EXPECT_FLOAT_EQ(panel->Layout->preferredHeight(), ui::TextPanel::MinHeight) << "a short text keeps the floor";
}

TEST_F(TextPanelTest, APanelWithoutALayoutElementKeepsItsSizeButShowsTheText)
{
    engine::GameObject& object = engine::CreateUIObject("Bare", &canvas());
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetSizeDelta({200.0f, 77.0f});
    auto& panel = object.AddComponent<ui::TextPanel>();
    // Only the text is wired. With no layout element set, SetText() must skip the sizing, so the
    // height stays at 77.
    panel.Text = &engine::CreateUIObject("Text", &object.transform()).AddComponent<engine::Text>();
    panel.SetText("one\ntwo\nthree\nfour");
    EXPECT_EQ(panel.Text->text(), "one\ntwo\nthree\nfour");
    EXPECT_FLOAT_EQ(rect.sizeDelta().y, 77.0f);
}

TEST(LabelTextureCatalogTest, FindsTheFirstMatchElseTheDefault)
{
    ui::LabelTextureCatalog catalog;
    EXPECT_EQ(catalog.Find("sword"), nullptr) << "an empty catalogue has no default";
    // "sword" occurs twice to show that the first entry wins, and one entry has no key at all.
    catalog.Entries = {{"default", "Default", nullptr}, {"sword", "Sword", nullptr}, {"sword", "Second sword", nullptr},
        {std::nullopt, "No key", nullptr}};

    struct Case {
        std::optional<std::string_view> key;
        const char* label;
    };
    // The match is case sensitive, so "Sword" falls back to the default just as the unknown "axe"
    // does. A missing key is matched like any other and finds the entry without a key, not the
    // default.
    for (const Case& c : std::vector<Case> {{"sword", "Sword"}, {"Sword", "Default"}, {"axe", "Default"},
             {std::nullopt, "No key"}, {"", "Default"}}) {
        SCOPED_TRACE(c.key.value_or("(none)"));
        ASSERT_NE(catalog.Find(c.key), nullptr);
        EXPECT_EQ(catalog.Find(c.key)->Label, c.label);
    }
}

} // namespace
