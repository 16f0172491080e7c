/*
 * Feeds JSON replies to the two server menus and checks the buttons they build, the messages they
 * send, the current screen and the log; the command list and the button widget are also tested on
 * their own. MenuScene is a template over the menu type, so both menus run through the same steps:
 * set options, call Wire, Receive a reply, Press a button, read Sent. Wire has to come before the
 * first reply because it hands the menu its connection. The last test puts both menus on one
 * loopback connection and expects the same messages from each.
 */
#include "ui/panels/ButtonGridMenu.h"
#include "ui/panels/ServerMenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/settings/LaunchOptions.h"
#include "net/TextConstantsNet.h"
#include "ui/dialogs/DialogService.h"
#include "ui/model/MenuCommandList.h"
#include "ui/TextConstantsServerMenu.h"
#include "ui/TextConstantsUi.h"
#include "ui/widgets/MenuButtonItem.h"

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/ui/ReplyPanelTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace {

using nlohmann::json;
namespace tc = TextConstants;

// Builds one button record. An empty label falls back to the value, so Button("v0", command) is
// captioned "v0". The default count of -1 means no count is shown in the caption, while 0 is a
// real count.
json Button(std::string_view value, std::string_view command, int state = 1, int count = -1, std::string_view label = "")
{
    return {{tc::MenuRecordValueMember, value}, {tc::MenuRecordCommandMember, command}, {tc::MenuRecordStateMember, state},
        {tc::MenuRecordCountMember, count}, {tc::MenuRecordLabelMember, label.empty() ? value : label}};
}

// The records become a JSON array under the given member even when the vector is empty, so a reply
// with no buttons still carries its list.
json MenuReply(std::string_view member, std::vector<json> records)
{
    return {{tc::MemberType, tc::MessageTypeMenu}, {tc::MemberStatus, tc::StatusOk}, {member, records}};
}

// The reply does not name the command it answers, so a menu can relate it only to the command it
// holds as pending.
json CommandReply(std::string_view status = tc::StatusOk)
{
    return {{tc::MemberType, tc::MessageTypeCommand}, {tc::MemberStatus, status}};
}

// Shows nothing: records the message and the buttons of every dialog asked for.
class RecordingDialogs final : public ui::DialogService {
public:
    // Returns an empty reference, so no window exists to press. The button list is copied into
    // shown, which lets a test run the callbacks after Show has returned.
    engine::Ref<ui::DialogWindow> Show(std::string_view message, const ui::DialogButtons& buttons) override
    {
        messages.emplace_back(message);
        shown.push_back(buttons);
        return {};
    }
    std::vector<std::string> messages;
    std::vector<ui::DialogButtons> shown;
};

// A menu of type Menu under the canvas, over a connection on a fake transport, opened from the
// "world" screen.
template<typename Menu>
class MenuScene : public replytest::ReplyPanelScene {
protected:
    // Only instantiates the prefab. Construct is left to Wire so that a test can first change the
    // launch options, the command list or the prefab's size. The template keyword is needed
    // because the type before it depends on Menu; without it the "<" would be parsed as a
    // comparison.
    MenuScene() { menu = engine::GameObject::Instantiate(Menu::CreatePrefab(), &canvas->transform()).template GetComponent<Menu>(); }

    // Passes the menu the fixture's own members by reference or pointer. Tests set launch before
    // this call, since an empty optional is turned into a null pointer here.
    void Wire()
    {
        const foundation::LaunchOptions* options = launch ? &*launch : nullptr;
        // The branch not taken is discarded at compile time, so the grid menu needs no Construct
        // overload that accepts dialogs.
        if constexpr (std::is_same_v<Menu, ui::ServerMenuPanel>)
            menu->Construct(switcher, *connection, dialogs, &commands, options);
        else
            menu->Construct(switcher, *connection, &commands, options);
        // Puts the menu's screen in front of "world"; tests then tell a click that went back
        // (&world) from one that was refused (&own).
        switcher.Show(&own);
    }
    // Uses at(), so an index past the last button throws and fails the test instead of reading out
    // of bounds.
    ui::MenuButtonItem& At(size_t index) { return *menu->Buttons().at(index); }
    // A click on the button, whatever its state: a button without a listener does nothing.
    void Press(size_t index) { At(index).Button->onClick.Invoke(); }

    Menu* menu = nullptr;
    RecordingDialogs dialogs;
    ui::MenuCommandList commands;
    std::optional<foundation::LaunchOptions> launch;
};

using ServerMenuPanelTest = MenuScene<ui::ServerMenuPanel>;
using ButtonGridMenuTest = MenuScene<ui::ButtonGridMenu>;

TEST(MenuCommandListTest, GatesAndComparisons)
{
    struct Case {
        const char* why;
        // A gate that is on admits only names in the list; a gate that is off admits every name.
        // The gates have no say over extras: with the battle gate off, "shop.open" is listed but
        // still refused as an extra.
        bool gateWhenBattle, gateOtherwise, allowAllExtra;
        std::vector<std::string> names, extras;
        std::string name;
        // Selects the gate: true uses gateWhenBattle, false uses gateOtherwise. With the gates at
        // false and true, "shop.open" is listed for side true and refused for side false.
        bool side;
        // The two answers are independent. extraAllowed is true for any name while allowAllExtra
        // is on, even an empty one; otherwise the name must match an entry of extras exactly, so
        // "Potion" does not match "potion".
        bool listed, extraAllowed;
    };
    const std::vector<std::string> defaults = ui::MenuCommandList::DefaultCommandNames();
    const Case cases[] = {
        {"a default name with the gate on", true, true, true, defaults, {}, std::string(tc::MenuStatusCommand), false, true, true},
        {"names differing in case are different", true, true, true, defaults, {}, "STATUS", false, false, true},
        {"an unknown name", true, true, true, defaults, {}, "shop.open", true, false, true},
        {"both gates off list every name, the empty one too", false, false, true, defaults, {}, "", false, true, true},
        {"the battle side's gate off", false, true, false, defaults, {}, "shop.open", true, true, true},
        {"the other side's gate stays on", false, true, false, defaults, {}, "shop.open", false, false, false},
        {"an empty name is refused even when listed", true, true, true, {""}, {}, "", false, false, true},
        {"no names at all", true, true, true, {}, {}, "status", false, false, true},
        {"extras off and empty refuse everything", true, true, false, defaults, {}, "potion", false, false, false},
        {"extras off accept a listed extra", true, true, false, defaults, {"potion"}, "potion", true, false, true},
        {"extras off refuse another case", true, true, false, defaults, {"potion"}, "Potion", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh list for each case keeps one row's gates and names from leaking into the next.
        ui::MenuCommandList list;
        list.gateWhenBattle = c.gateWhenBattle;
        list.gateOtherwise = c.gateOtherwise;
        list.allowAllExtra = c.allowAllExtra;
        list.commandNames = c.names;
        list.extraNames = c.extras;
        EXPECT_EQ(list.IsListed(c.name, c.side), c.listed);
        EXPECT_EQ(list.IsExtraAllowed(c.name, c.side), c.extraAllowed);
    }
    // The size and both ends are pinned, so adding, dropping or moving a name at either end of the
    // defaults shows up here.
    EXPECT_EQ(defaults.size(), 17u);
    EXPECT_EQ(defaults.front(), tc::MenuKeyA);
    EXPECT_EQ(defaults.back(), tc::MenuConfirmCommand2);
}

class MenuButtonItemTest : public uitest::ShellScene { };

TEST_F(MenuButtonItemTest, FormatsItsCaptionAndShowsItsBadge)
{
    // This prefab gets only a rect and the item component, so its label, button and badge are
    // unset. The calls below must cope with that; the rect is what lets Place and GetSize still
    // work.
    engine::GameObject& bare = engine::GameObject::CreatePrefab("Bare");
    bare.AddComponent<engine::RectTransform>();
    auto& item = engine::GameObject::Instantiate(bare.AddComponent<ui::MenuButtonItem>(), &canvas());
    // A button without its parts takes every call.
    item.Setup("bare", 3);
    item.SetBadge(4);
    item.SetInteractable(false);
    item.Place({5.0f, -6.0f}, {70.0f, 80.0f});
    EXPECT_EQ(item.GetSize(), engine::Vector2(70.0f, 80.0f));

    auto& full
        = engine::GameObject::Instantiate(*ui::MenuButtonItem::CreatePrefab().GetComponent<ui::MenuButtonItem>(), &canvas());
    // A negative count leaves the caption as it is, while 0 is printed: "Sword" becomes "Sword
    // (0)".
    full.Setup("Sword", -1);
    EXPECT_EQ(full.Label->text(), "Sword");
    full.Setup("Sword", 0);
    EXPECT_EQ(full.Label->text(), "Sword (0)");
    EXPECT_FALSE(full.BadgeRoot->activeSelf());
    full.SetBadge(7);
    EXPECT_TRUE(full.BadgeRoot->activeSelf());
    EXPECT_EQ(full.BadgeText->text(), "7");
    // Every graphic under the badge is checked, because a single one that takes raycasts could
    // catch a click meant for the button.
    for (auto* graphic : full.BadgeRoot->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FALSE(graphic->raycastTarget()) << "the badge never takes a click";
    // Setting the text hides the badge again, so code that wants both must set the badge last.
    full.SetText("Shield");
    EXPECT_FALSE(full.BadgeRoot->activeSelf());
}

TEST_F(ServerMenuPanelTest, GridLayoutTable)
{
    struct Case {
        const char* why;
        // Anything below 2 gives a single column, zero and negative values included.
        int columns;
        int count;
        // Rows are this height plus a gap of 20 apart, so 64 puts the second row at -84. A height
        // of 0 is replaced by 180, which puts it at -200.
        float prefabHeight;
        // Zero makes the layout use the parent's width. That case expects the same positions as a
        // width of 740.
        float contentWidth;
        // Expected, per button: x, top and height; then the content's height.
        std::vector<std::array<float, 3>> places;
        // Rows times height, plus 20 between rows, plus 50. Seven buttons in two columns need 4
        // rows: 4 * 64 + 3 * 20 + 50 = 366. With no buttons the 50 remains.
        float contentHeight;
    };
    // Content 740 wide: two columns are (740 - (20 + 40)) / 2 = 340 wide, at -165 and 195.
    const Case cases[] = {
        {"no columns lay out one", 0, 2, 64.0f, 740.0f, {{0.0f, 0.0f, 64.0f}, {0.0f, -84.0f, 64.0f}}, 64 + 20 + 64 + 50},
        {"negative columns lay out one", -1, 1, 64.0f, 740.0f, {{0.0f, 0.0f, 64.0f}}, 64 + 50},
        {"seven in two columns make four rows", 2, 7, 64.0f, 740.0f,
            {{-180.0f, 0.0f, 64.0f}, {180.0f, 0.0f, 64.0f}, {-180.0f, -84.0f, 64.0f}, {180.0f, -84.0f, 64.0f},
                {-180.0f, -168.0f, 64.0f}, {180.0f, -168.0f, 64.0f}, {-180.0f, -252.0f, 64.0f}},
            4 * 64 + 3 * 20 + 50},
        {"a prefab without height takes 180", 2, 3, 0.0f, 740.0f,
            {{-180.0f, 0.0f, 180.0f}, {180.0f, 0.0f, 180.0f}, {-180.0f, -200.0f, 180.0f}}, 180 + 20 + 180 + 50},
        {"a content without width takes its parent's", 2, 2, 64.0f, 0.0f, {{-180.0f, 0.0f, 64.0f}, {180.0f, 0.0f, 64.0f}},
            64 + 50},
        {"no buttons", 2, 0, 64.0f, 740.0f, {}, 50},
    };
    menu->ButtonPrefab->Rect->SetSizeDelta({220.0f, 0.0f});
    Wire();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The column count and sizes are set before the reply is received, because the buttons are
        // built and placed when it arrives.
        menu->Columns = c.columns;
        menu->Content->SetSizeDelta({c.contentWidth, 0.0f});
        // The prefab's width of 220 appears in no expected size: button widths come from the
        // content, and only the height is taken from here.
        menu->ButtonPrefab->Rect->SetSizeDelta({220.0f, c.prefabHeight});
        std::vector<json> records;
        for (int i = 0; i < c.count; ++i)
            records.push_back(Button("v" + std::to_string(i), tc::MenuStatusCommand));
        Receive(MenuReply(tc::MenuFirstListMember, records));
        // One menu serves all the cases, so each reply must replace the earlier buttons, as when
        // the count falls from 7 to 3 and at last to 0. A wrong count ends the test here, before
        // the loop below indexes by it.
        ASSERT_EQ(menu->Buttons().size(), c.places.size());
        // One column takes 740 - 40 = 700. Two columns of 340 with a gap of 20 have their centres
        // 360 apart, hence x = -180 and 180.
        const float width = c.columns >= 2 ? 340.0f : 700.0f;
        for (size_t i = 0; i < c.places.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& rect = *At(i).Rect;
            EXPECT_NEAR(rect.anchoredPosition().x, c.places[i][0], 0.01f);
            EXPECT_NEAR(rect.anchoredPosition().y, c.places[i][1], 0.01f);
            EXPECT_EQ(rect.sizeDelta(), engine::Vector2(width, c.places[i][2]));
            // With the pivot at the top centre, x is the middle of the column and y is the
            // button's top edge; the expected places rely on that.
            EXPECT_EQ(rect.pivot(), engine::Vector2(0.5f, 1.0f));
        }
        EXPECT_FLOAT_EQ(menu->Content->sizeDelta().y, c.contentHeight);
    }
}

TEST_F(ServerMenuPanelTest, AdmissionAndStateDecideWhichButtonsWork)
{
    Wire();
    // One record for each outcome: listed and in state 1, listed but in state 0, not in the
    // default names, and a reserved name. A button works only if its command is admitted and its
    // state allows it.
    Receive(MenuReply(tc::MenuFirstListMember,
        {Button("usable", tc::MenuStatusCommand), Button("worn out", tc::MenuStatusCommand, 0),
            Button("unlisted", "shop.open"), Button("reserved", tc::MenuKeyB)}));
    ASSERT_EQ(menu->Buttons().size(), 4u);
    const std::vector<bool> interactable {true, false, false, true};
    for (size_t i = 0; i < interactable.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).Button->interactable(), interactable[i]);
    }
    Press(1);
    Press(2);
    EXPECT_TRUE(Sent().empty()) << "a disabled button has no listener";
    EXPECT_EQ(switcher.Current(), &own);

    // A refused command clicked anyway is logged and stays on the screen.
    menu->OnButtonClicked("unlisted", "shop.open");
    // OnButtonClicked checks admission itself, so calling it directly gets no further than a
    // disabled button would: nothing is sent and the screen stays.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(switcher.Current(), &own);
    // The log line ends with the button's value, not with the command that was refused.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, std::string(tc::MenuCommandRefusedLog) + "unlisted"));
}

TEST_F(ServerMenuPanelTest, TheThirdLaunchFeatureAdmitsOnlyTheReservedNames)
{
    // Set before Wire, which would otherwise pass a null pointer for the options.
    launch.emplace(foundation::LaunchOptions::Flags {.flag0 = true, .flag2 = false, .flag3 = true});
    Wire();
    Receive(MenuReply(tc::MenuFirstListMember,
        {Button("a", tc::MenuStatusCommand), Button("b", tc::MenuKeyA), Button("c", tc::MenuKeyC)}));
    ASSERT_EQ(menu->Buttons().size(), 3u);
    // The status command is admitted with the untouched command list elsewhere in these tests, so
    // it is the launch option that refuses it here.
    EXPECT_FALSE(At(0).Button->interactable());
    EXPECT_TRUE(At(1).Button->interactable());
    EXPECT_TRUE(At(2).Button->interactable());
    EXPECT_FALSE(menu->IsItemRequestAllowed("anything"));
}

TEST_F(ServerMenuPanelTest, TabsShowTheirListsInTheirColours)
{
    Wire();
    const auto colour = [](const engine::Ref<engine::Button>& tab) { return tab->targetGraphic()->color(); };
    // The accent is a separate image on a child of the tab, found by name; a tab prefab without
    // that child would break this lookup.
    const auto accent = [](const engine::Ref<engine::Button>& tab) {
        return tab->transform().Find(tc::ChildObjectName)->gameObject().GetComponent<engine::Image>()->color();
    };
    // The first tab is active straight after Wire, before any reply has arrived.
    EXPECT_EQ(colour(menu->FirstTab), ui::ServerMenuBase::ActiveTabColor);
    EXPECT_EQ(accent(menu->FirstTab), ui::ServerMenuBase::ActiveTabAccent);
    EXPECT_EQ(colour(menu->SecondTab), ui::ServerMenuBase::InactiveTabColor);
    EXPECT_EQ(accent(menu->SecondTab), ui::ServerMenuBase::InactiveTabAccent);
    EXPECT_TRUE(menu->Buttons().empty()) << "no reply, no buttons";

    json reply = MenuReply(tc::MenuFirstListMember, {Button("a", tc::MenuStatusCommand, 1, 2, "First")});
    // Both lists travel in one reply. The menu shows the active tab's list and keeps the other for
    // when its tab is clicked.
    reply[std::string(tc::MenuSecondListMember)] = {Button("b", tc::MenuStatusCommand, 1, -1, "Second"), Button("c", tc::MenuStatusCommand)};
    Receive(reply);
    ASSERT_EQ(menu->Buttons().size(), 1u);
    EXPECT_EQ(At(0).Label->text(), "First (2)");
    EXPECT_FALSE(At(0).BadgeRoot->activeSelf()) << "the server menu shows no badge";

    // No new reply is received here: the two buttons come from the list kept from the first one.
    menu->SecondTab->onClick.Invoke();
    ASSERT_EQ(menu->Buttons().size(), 2u);
    EXPECT_EQ(At(0).Label->text(), "Second");
    EXPECT_EQ(colour(menu->SecondTab), ui::ServerMenuBase::ActiveTabColor);
    EXPECT_EQ(colour(menu->FirstTab), ui::ServerMenuBase::InactiveTabColor);

    // A reply that is not ok, one of another type and one that does not read leave the menu alone.
    json failed = reply;
    // The copy still holds both lists, so its status is the only reason for the menu to ignore it.
    failed[std::string(tc::MemberStatus)] = "failed";
    Receive(failed);
    Receive(json {{tc::MemberType, "other"}, {tc::MemberStatus, tc::StatusOk}, {tc::MenuFirstListMember, json::array()}});
    // A number where a list belongs makes the reply unreadable: an error is logged and the earlier
    // buttons stay.
    Receive(json {{tc::MemberType, tc::MessageTypeMenu}, {tc::MemberStatus, tc::StatusOk}, {tc::MenuFirstListMember, 7}});
    EXPECT_EQ(menu->Buttons().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, tc::MenuReplyUnreadableLog));
}

TEST_F(ServerMenuPanelTest, ConfirmCommandsAskInADialogWithFourButtons)
{
    Wire();
    Receive(MenuReply(tc::MenuFirstListMember, {Button("realm", tc::MenuConfirmCommand1)}));
    Press(0);
    EXPECT_TRUE(Sent().empty()) << "nothing is sent before the player answers";
    // The screen goes back and the command becomes pending on the click itself, before the dialog
    // is answered.
    EXPECT_EQ(switcher.Current(), &world);
    EXPECT_EQ(menu->PendingCommand(), std::string(tc::MenuConfirmCommand1));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], tc::MenuConfirmMessage);
    // Refers into dialogs.shown, so it holds only while no further dialog is recorded: another
    // push_back could move the elements.
    const ui::DialogButtons& buttons = dialogs.shown[0];
    ASSERT_EQ(buttons.size(), 4u);
    std::vector<std::string> labels;
    for (const auto& button : buttons)
        labels.push_back(button->Label);
    EXPECT_EQ(labels, (std::vector<std::string> {std::string(tc::MenuConfirmChoice1), std::string(tc::MenuConfirmChoice2),
                          std::string(tc::MenuConfirmChoice3), std::string(tc::ButtonLabelA)}));
    // Runs all four callbacks on one dialog. Each answer sends its own message whatever was chosen
    // before, so three messages are expected in button order.
    for (size_t i = 0; i < 4; ++i)
        buttons[i]->Callback();
    // The answer message names the button's value, "realm", as the menu id; the confirm command
    // itself is not sent.
    const auto confirm = [](std::string_view answer) {
        return json {{tc::MemberType, tc::MessageTypeCommand}, {tc::MemberMenuId, "realm"}, {tc::MemberAnswer, answer},
            {tc::MemberTag, tc::RequestTag}};
    };
    EXPECT_EQ(Sent(), (std::vector<json> {confirm(tc::StatusOk), confirm(tc::MenuConfirmValue2), confirm(tc::MenuConfirmValue3)}))
        << "the fourth button only closes";
}

TEST_F(ServerMenuPanelTest, CommandRepliesClearThePendingCommandAndConfirmSessions)
{
    Wire();
    std::vector<std::pair<bool, bool>> confirmed;
    // Declared after confirmed, so it is destroyed before the vector its callback writes to.
    engine::Subscriptions subscriptions;
    subscriptions += menu->CommandConfirmed.Add([&confirmed](bool a, bool b) { confirmed.emplace_back(a, b); });

    Receive(CommandReply());
    EXPECT_TRUE(confirmed.empty()) << "a reply before any click is ignored";

    Receive(MenuReply(tc::MenuFirstListMember, {Button("duel", tc::MenuSessionCommand2)}));
    Press(0);
    EXPECT_EQ(menu->PendingCommand(), std::string(tc::MenuSessionCommand2));
    // The failed reply uses up the click: the pending command is cleared without an event, so a
    // later ok reply needs a new click.
    Receive(CommandReply("failed"));
    EXPECT_FALSE(menu->PendingCommand()) << "a failed reply clears the command too";
    EXPECT_TRUE(confirmed.empty());

    // The first click went back to "world", so the menu has to be shown again for the second
    // round.
    switcher.Show(&own);
    Receive(MenuReply(tc::MenuFirstListMember, {Button("duel", tc::MenuSessionCommand2)}));
    Press(0);
    Receive(CommandReply());
    // Exactly one entry also proves that the early reply and the failed one raised no event.
    EXPECT_EQ(confirmed, (std::vector<std::pair<bool, bool>> {{true, true}}));
    EXPECT_FALSE(menu->PendingCommand());
}

TEST_F(ButtonGridMenuTest, ThreeTabsWithTheBadgeOnlyOnTheCommandTab)
{
    Wire();
    json reply = MenuReply(tc::MenuCommandListMember,
        {json {{tc::MenuRecordCommandMember, tc::MenuStatusCommand}, {tc::MenuRecordStateMember, 1},
            {tc::MenuRecordValueMember, "v"}, {tc::MenuRecordCountMember, 3}, {tc::MenuRecordLabelMember, "Status"}}});
    // Item records carry no command and no count, so the menu must read them without those
    // members.
    reply[std::string(tc::MenuFirstItemListMember)] = {json {{tc::MenuRecordStateMember, 1}, {tc::MenuRecordValueMember, "potions"},
        {tc::MenuRecordLabelMember, "Potions"}}, json {{tc::MenuRecordStateMember, 0}, {tc::MenuRecordValueMember, "gone"},
        {tc::MenuRecordLabelMember, "Gone"}}};
    reply[std::string(tc::MenuSecondItemListMember)] = {json {{tc::MenuRecordValueMember, "arrows"},
        {tc::MenuRecordLabelMember, "Arrows"}, {tc::MenuRecordStateMember, 1}}};
    Receive(reply);

    // The first item tab comes first.
    ASSERT_EQ(menu->Buttons().size(), 2u);
    EXPECT_EQ(At(0).Label->text(), "Potions");
    EXPECT_FALSE(At(0).BadgeRoot->activeSelf());
    // State 0 disables an item button just as it does a command button.
    EXPECT_FALSE(At(1).Button->interactable());
    EXPECT_EQ(menu->FirstItemTab->targetGraphic()->color(), ui::ServerMenuBase::ActiveTabColor);

    menu->CommandTab->onClick.Invoke();
    ASSERT_EQ(menu->Buttons().size(), 1u);
    // On this tab the count of 3 goes to the badge and the caption stays plain, where the server
    // menu would write the count into the caption.
    EXPECT_EQ(At(0).Label->text(), "Status");
    EXPECT_TRUE(At(0).BadgeRoot->activeSelf());
    EXPECT_EQ(At(0).BadgeText->text(), "3");

    menu->SecondTab->onClick.Invoke();
    ASSERT_EQ(menu->Buttons().size(), 1u);
    EXPECT_FALSE(At(0).BadgeRoot->activeSelf());
    Press(0);
    // An item click asks for the list named by the record's value. Sent holds just this message,
    // so switching tabs sent nothing.
    EXPECT_EQ(Sent(), (std::vector<json> {{{tc::MemberType, tc::ItemListType}, {tc::MemberPage, "arrows"}, {tc::MemberTag, tc::RequestTag}}}));
    EXPECT_EQ(switcher.Current(), &world);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, std::string(tc::MenuItemListLog) + "arrows"));
}

TEST_F(ButtonGridMenuTest, ItemListsFollowTheExtraGateAndTheThirdLaunchFeature)
{
    // With allowAllExtra off, extraNames decides alone: "arrows" is in it and passes, "potions" is
    // not and is refused.
    commands.allowAllExtra = false;
    commands.extraNames = {"arrows"};
    Wire();
    EXPECT_TRUE(menu->IsItemRequestAllowed("arrows"));
    EXPECT_FALSE(menu->IsItemRequestAllowed("potions"));
    // RequestItemList makes the same check as IsItemRequestAllowed, so a caller that skips the
    // question still sends nothing and stays on the screen.
    menu->RequestItemList("potions");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(switcher.Current(), &own);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, std::string(tc::MenuItemListRefusedLog) + "potions"));
}

TEST_F(ButtonGridMenuTest, ConfirmCommandsAreSentAsCommandsAndNeverReload)
{
    Wire();
    // The grid menu is given no dialog service. A confirm command is sent at once, with the
    // button's value as the command and no answer member, unlike in the server menu.
    menu->OnButtonClicked("realm", std::string(tc::MenuConfirmCommand2));
    EXPECT_EQ(Sent(), (std::vector<json> {{{tc::MemberType, tc::MessageTypeCommand}, {tc::MemberCommand, "realm"}, {tc::MemberTag, tc::RequestTag}}}));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, std::string(tc::MenuClickLog) + "realm"));
    Receive(CommandReply());
    EXPECT_FALSE(menu->PendingCommand());
    // The ok reply only clears the pending command; it starts no scene load.
    EXPECT_FALSE(player.scenes().HasPendingLoad());
}

using MenuDispatchTest = replytest::LoopbackPanelScene;

TEST_F(MenuDispatchTest, EveryCommandGroupSendsItsRequestAndGoesBack)
{
    // The connection has to be up first, because the clicks below are checked by what the server
    // receives.
    ConnectAndWait();
    RecordingDialogs dialogs;
    ui::MenuCommandList commands;
    auto* panel = engine::GameObject::Instantiate(ui::ServerMenuPanel::CreatePrefab(), &canvas->transform())
                      .GetComponent<ui::ServerMenuPanel>();
    panel->Construct(switcher, *connection, dialogs, &commands, nullptr);
    auto* grid = engine::GameObject::Instantiate(ui::ButtonGridMenu::CreatePrefab(), &canvas->transform())
                     .GetComponent<ui::ButtonGridMenu>();
    grid->Construct(switcher, *connection, &commands, nullptr);

    // The answers other parts give: kept when asked, given after the menu went back.
    std::function<void(engine::Vector2Int)> cell;
    std::function<void(const std::string&)> text;
    std::function<void(int)> number;
    for (ui::ServerMenuBase* menu : std::initializer_list<ui::ServerMenuBase*> {panel, grid}) {
        // The menu passes out a function to be called with the answer. Both menus store it in the
        // same variable, so it belongs to whichever menu was clicked last.
        subscriptions += menu->CellCommandRequested.Add([&cell](const auto& answer) { cell = answer; });
        subscriptions += menu->TextCommandRequested.Add([&text](const auto& answer) { text = answer; });
        subscriptions += menu->NumberCommandRequested.Add([&number](const auto& answer) { number = answer; });
    }
    // Builds an expected message: the type first, then the case's members, then the tag that every
    // request carries.
    const auto request = [](std::initializer_list<std::pair<std::string_view, json>> members) {
        json message {{tc::MemberType, tc::MessageTypeCommand}};
        for (const auto& [name, value] : members)
            message[std::string(name)] = value;
        message[std::string(tc::MemberTag)] = tc::RequestTag;
        return message;
    };

    struct Case {
        const char* group;
        std::string_view command;
        // Left empty for commands that are sent on the click itself.
        std::function<void()> answer;
        json sent;
    };
    // The answers capture by reference, so each calls the function stored by the click just before
    // it. Cell coordinates are sent as strings, (3, -4) as "3" and "-4", whereas the number 12
    // stays a JSON number.
    const Case cases[] = {
        {"a cell command", tc::MenuCellCommand3, [&] { cell({3, -4}); },
            request({{tc::MemberMenuId, "v"}, {tc::MemberCellX, "3"}, {tc::MemberCellY, "-4"}})},
        {"a text command", tc::MenuTextCommand2, [&] { text("unit-7"); },
            request({{tc::MemberMenuId, "v"}, {tc::MemberSelection, "unit-7"}})},
        {"the status command", tc::MenuStatusCommand, {},
            request({{tc::MemberCommand, "v"}, {tc::MemberStatus, tc::StatusOk}})},
        {"the number command", tc::MenuNumberCommand, [&] { number(12); },
            request({{tc::MemberMenuId, "v"}, {tc::MemberStatus, tc::StatusOk}, {tc::MemberValue, 12}})},
        {"a session command", tc::MenuSessionCommand1, {}, request({{tc::MemberCommand, "v"}})},
    };
    // Counts messages across both menus and is never reset, because the server keeps earlier
    // texts: five cases for each of two menus end at 10.
    size_t expected = 0;
    for (ui::ServerMenuBase* menu : std::initializer_list<ui::ServerMenuBase*> {panel, grid}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(menu == panel ? "server menu: " : "grid menu: ") + c.group);
            // The previous click went back, so both screens are shown again in order, leaving
            // "world" as the one to return to.
            switcher.Show(&world);
            switcher.Show(&own);
            menu->OnButtonClicked("v", std::string(c.command));
            EXPECT_EQ(menu->PendingCommand(), std::string(c.command));
            EXPECT_EQ(switcher.Current(), &world) << "every admitted click goes back";
            // Calling an empty std::function would throw, so cases without an answer are skipped.
            if (c.answer)
                c.answer();
            // Sending crosses a real connection, so the test waits for one more text than before;
            // only then is the last text sure to be this case's.
            ASSERT_TRUE(server.WaitForTexts(++expected));
            EXPECT_EQ(ServerTexts().back(), c.sent);
        }
    }
}

} // namespace
