/*
 * Feeds inventory replies to an ItemListScreen made from its prefab and checks the rows, detail
 * rows, icons and buttons it shows and the requests it sends. The helpers at the top build replies
 * and expected requests as JSON. Apply delivers a reply, runs a frame and clears the sent list, so
 * an action that follows starts from an empty list. Icon downloads are completed by index, which
 * lets a test choose the order in which they arrive.
 */
#include "items/ItemListScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/GridItemIcon.h"
#include "items/ItemDetailRow.h"
#include "items/ItemRowView.h"
#include "items/TextConstantsItems.h"
#include "net/TextConstantsNet.h"

#include "tests/ui/ReplyPanelTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace TC = TextConstants;

// The tests use the status "ok" for a marked item; the default empty status leaves the row
// unmarked.
json BagItem(int id, int kind, const std::string& status = "", const std::string& icon = "")
{
    return {{TC::ItemIdMember, id}, {TC::ItemKindMember, kind}, {TC::ItemNameMember, "item " + std::to_string(id)},
        {TC::ItemStatusMember, status}, {TC::ItemIconMember, icon}};
}

// Name and placement are the same for each equipped item, so tests tell them apart by id, kind,
// icon and status.
json Equipped(int id, int kind, const std::string& icon, const std::string& status = "")
{
    return {{TC::ItemIdMember, id}, {TC::ItemKindMember, kind}, {TC::ItemNameMember, "worn"},
        {TC::ItemStatusMember, status}, {TC::ItemIconMember, icon},
        {TC::ItemPlacementMember,
            {{TC::PlacementHeightMember, 2}, {TC::PlacementRowMember, 3}, {TC::PlacementWidthMember, 4},
                {TC::PlacementColumnMember, 5}, {TC::PlacementLayerMember, 0}}}};
}

// Both item lists are present in each reply, as empty arrays when there is nothing in them, and
// the three categories are fixed.
json Reply(const std::vector<json>& bag, const std::vector<json>& equipped = {})
{
    return {{TC::MemberType, TC::MessageTypeInventory}, {TC::MemberStatus, TC::StatusOk},
        {TC::InventoryCategoriesMember, {"All", "Arms", "Armour"}},
        {TC::InventoryBagMember, bag.empty() ? json::array() : json(bag)},
        {TC::InventoryEquippedMember, equipped.empty() ? json::array() : json(equipped)}};
}

// Builds the JSON the screen is expected to send. The value counts only when a member name is
// given, and it is text even for numbers: id 3 is "3".
json Request(std::string_view type, std::string_view member = {}, std::string value = {})
{
    json request = {{TC::MemberType, type}, {TC::MemberTag, TC::RequestTag}};
    if (!member.empty())
        request[std::string(member)] = value;
    return request;
}

class ItemListScreenTest : public replytest::ReplyPanelScene {
protected:
    ItemListScreenTest()
    {
        screen = engine::GameObject::Instantiate(items::ItemListScreen::CreatePrefab(), &canvas->transform())
                     .GetComponent<items::ItemListScreen>();
        // The screen gets its connection and loaders here, before the first Frame and before any
        // reply is delivered.
        screen->Construct(*connection, &switcher, &downloader, imageLoader.get(), nullptr);
        m_marked = screen->MarkedItemsChanged.Add([this](bool marked) { markedRaised.push_back(marked); });
        Frame();
    }

    void Apply(const json& reply)
    {
        Receive(reply);
        Frame();
        transport->sent.clear();
    }

    // An unknown id fails the test but still returns the first row, so that the caller has a valid
    // reference to go on with. The list must therefore hold at least one row.
    items::ItemRowView& Row(int id)
    {
        for (const auto& [rowId, row] : screen->Rows()) {
            if (rowId == id)
                return *row;
        }
        ADD_FAILURE() << "no row " << id;
        return *screen->Rows().front().second;
    }

    // Reads the button object's own active flag, not whether its parents are active.
    bool Shown(const engine::Ref<engine::Button>& button) const { return button->gameObject().activeSelf(); }

    items::ItemListScreen* screen = nullptr;
    std::vector<bool> markedRaised;

private:
    engine::Subscription m_marked;
};

TEST_F(ItemListScreenTest, TheDropdownTakesTheReplysCategoriesWithoutAsking)
{
    Apply(Reply({BagItem(1, 1)}));
    ASSERT_EQ(screen->CategoryDropdown->options().size(), 3u);
    EXPECT_EQ(screen->CategoryDropdown->options()[2].text, "Armour");
    EXPECT_EQ(screen->CategoryDropdown->value(), 0);
    // The request carries the position in the list, not the category's name: choosing "Armour"
    // sends "2".
    screen->CategoryDropdown->SetValue(2);
    EXPECT_EQ(Sent(), std::vector<json> {Request(TC::MessageTypeInventory, TC::MemberItem, "2")});
    transport->sent.clear();
    Apply(Reply({BagItem(1, 1)}));
    EXPECT_EQ(screen->CategoryDropdown->value(), 2) << "the stored category is shown again";
    EXPECT_TRUE(Sent().empty()) << "refilling the list asks for nothing";
}

TEST_F(ItemListScreenTest, ShowingAsksForEverythingThenTheCategory)
{
    // Two requests go out in a fixed order: one without a category, then one for category 0, which
    // is the stored value as long as nothing else was chosen.
    screen->SetVisible(true);
    EXPECT_EQ(Sent(),
        (std::vector<json> {Request(TC::MessageTypeInventory), Request(TC::MessageTypeInventory, TC::MemberItem, "0")}));
}

TEST_F(ItemListScreenTest, RowsAndDetailRowsAreStackedFromTheTop)
{
    // Id 1 appears twice. The entry of kind 3 comes later and is dropped, which leaves rows for
    // ids 1 and 2.
    json reply = Reply({BagItem(1, 1), BagItem(2, 2), BagItem(1, 3)});
    // The detail values sit under a member named like the message type. A number and a text each
    // become a row; the array with a single element does not.
    reply[std::string(TC::MessageTypeInventory)] = {{"gold", 120}, {"rank", "third"}, {"short", {"1"}}};
    Apply(reply);
    ASSERT_EQ(screen->Rows().size(), 2u) << "a repeated id keeps its first row";
    const auto& first = *screen->Rows()[0].second;
    const auto& second = *screen->Rows()[1].second;
    EXPECT_EQ(replytest::TopOf(first), 0.0f);
    EXPECT_EQ(replytest::TopOf(second), first.ContentHeight() + items::ItemListScreen::ItemRowGap);
    // The parent's height counts a gap below the last row as well, hence two gaps for two rows.
    EXPECT_EQ(replytest::HeightOf(*screen->ItemRowsParent),
        first.ContentHeight() + second.ContentHeight() + 2 * items::ItemListScreen::ItemRowGap);

    ASSERT_EQ(screen->DetailRows().size(), 2u) << "the short array is left out";
    const auto& gold = *screen->DetailRows()[0];
    EXPECT_EQ(gold.Body->text(), "gold") << "without a catalogue the key is the label";
    EXPECT_EQ(gold.ValueText->text(), "120");
    EXPECT_EQ(replytest::TopOf(*screen->DetailRows()[1]), gold.ContentHeight() + items::ItemListScreen::DetailRowGap);
}

TEST_F(ItemListScreenTest, TheFirstIconToArriveForAnIdWinsAndOldRepliesAreDropped)
{
    // Both entries have id 7, so two downloads start, a.png as index 0 and b.png as index 1. Index
    // 1 finishes first with a 4 pixel image and is placed; the 8 pixel image that follows must not
    // replace it, so the width stays 4.
    Apply(Reply({}, {Equipped(7, 1, "http://icons/a.png"), Equipped(7, 1, "http://icons/b.png")}));
    downloader.Complete(1, replytest::PngBytes(4, 4));
    downloader.Complete(0, replytest::PngBytes(8, 8));
    ASSERT_EQ(screen->Icons().size(), 1u);
    EXPECT_EQ(replytest::WidthOf(screen->Icons().at(7)->Texture()), 4);

    Apply(Reply({}, {Equipped(8, 1, "http://icons/c.png")}));
    Apply(Reply({}, {Equipped(9, 1, "")}));
    // Download indexes run on across replies, so 2 is c.png. It was asked for by the reply with id
    // 8, which the reply with id 9 has since replaced.
    downloader.Complete(2, replytest::PngBytes(4, 4));
    ASSERT_EQ(screen->Icons().size(), 1u) << "the icon of the older reply is not placed";
    EXPECT_TRUE(screen->Icons().contains(9)) << "an icon without an address is placed without a texture";
}

TEST_F(ItemListScreenTest, AGridIconIsPlacedByItsPlacement)
{
    engine::GameObject& parent = engine::CreateUIObject("Grid", &canvas->transform());
    const struct {
        int layer;
        bool last;
    } cases[] {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        engine::GameObject& object = engine::CreateUIObject("Icon", &parent.transform());
        object.AddComponent<engine::RawImage>();
        object.AddComponent<engine::Button>();
        // A younger sibling is created before Init, so the icon is not the last child on its own
        // account. Only a move made by Init can put it at the end, which layer 1 does and layer 0
        // does not.
        engine::CreateUIObject("Later", &parent.transform());
        auto& icon = object.AddComponent<items::GridItemIcon>();
        // One unit of placement comes to 1.5 in the rectangle: 4 and 2 give the size 6 by 3, while
        // 5 gives x 7.5 and 3 gives y -4.5, as rows count downwards.
        icon.Init(5, 1, "ring", "", nullptr, 4, 2, 3, 5, c.layer);
        const auto& rect = static_cast<const engine::RectTransform&>(object.transform());
        EXPECT_EQ(rect.sizeDelta(), engine::Vector2(6.0f, 3.0f));
        EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(7.5f, -4.5f));
        EXPECT_EQ(object.transform().GetSiblingIndex() == static_cast<int>(parent.transform().childCount()) - 1, c.last);
        EXPECT_EQ(object.GetComponent<engine::RawImage>()->texture(), nullptr);
    }
}

TEST_F(ItemListScreenTest, TheSelectionDecidesTheButtons)
{
    Apply(Reply({BagItem(1, 17), BagItem(2, 17, "ok"), BagItem(3, 12), BagItem(4, 99)}, {Equipped(7, 1, "")}));
    // The cases run in order on one screen, so each selection must also hide the buttons the
    // previous one left visible. The first case clicks the row itself; the others raise the
    // Clicked event directly with the id.
    const struct {
        const char* what;
        std::function<void()> click;
        bool open, equip, second, unequip;
    } cases[] {
        {"an unmarked kind 17 row, clicked", [&] { Click(Row(1)); }, false, true, true, false},
        {"a marked kind 17 row", [&] { Row(2).Clicked.Raise(2); }, false, true, false, false},
        {"a kind 12 row", [&] { Row(3).Clicked.Raise(3); }, true, false, false, false},
        {"a row no slot takes", [&] { Row(4).Clicked.Raise(4); }, false, false, false, false},
        {"a grid icon without a texture", [&] { screen->Icons().at(7)->Clicked.Raise(7); }, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.click();
        EXPECT_EQ(Shown(screen->OpenButton), c.open);
        EXPECT_EQ(Shown(screen->EquipButton), c.equip);
        EXPECT_EQ(Shown(screen->SecondEquipButton), c.second);
        EXPECT_EQ(Shown(screen->UnequipButton), c.unequip);
    }
}

TEST_F(ItemListScreenTest, ActionButtonsSendTheirRequestThenTheCategory)
{
    screen->SetVisible(true);
    // Apply also clears the two requests that showing the screen has sent, so the list compared
    // below starts with the first button.
    Apply(Reply({BagItem(3, 12)}));
    // Nothing was clicked: the requests carry id 0.
    screen->EquipButton->onClick.Invoke();
    // Invoke raises the click event whether or not the button is visible, which is how buttons
    // that do not fit the selection can be tried here.
    screen->UnequipButton->onClick.Invoke();
    // From here on the selected id is 3, so the remaining two actions carry "3" instead of "0".
    Row(3).Clicked.Raise(3);
    screen->OpenButton->onClick.Invoke();
    screen->SecondEquipButton->onClick.Invoke();
    // The second equip request differs from the first one by its additional status member.
    json second = Request(TC::MessageTypeItems, TC::MemberItem, "3");
    second[std::string(TC::MemberStatus)] = TC::StatusOk;
    // Each of the four actions is followed by a request for the current category, which makes
    // eight requests in all.
    const json category = Request(TC::MessageTypeInventory, TC::MemberItem, "0");
    EXPECT_EQ(Sent(),
        (std::vector<json> {Request(TC::MessageTypeItems, TC::MemberItem, "0"), category,
            Request(TC::InventoryItemType, TC::MemberItem, "0"), category, Request(TC::ItemListType, TC::MemberPage, "3"),
            category, second, category}));
}

TEST_F(ItemListScreenTest, ABagStatusMarksTheEquippedItemOfItsId)
{
    // The equipped entry has no status of its own; the mark comes from the bag entry that shares
    // its id. Id 3 with "ok" raises true, and id 4 with an empty status raises false in the next
    // reply.
    Apply(Reply({BagItem(3, 7, "ok")}, {Equipped(3, 7, "")}));
    Apply(Reply({BagItem(4, 7, "")}, {Equipped(4, 7, "")}));
    EXPECT_EQ(markedRaised, (std::vector<bool> {true, false}));
    EXPECT_TRUE(Row(4).DetailText().find('\n') != std::string::npos) << "the separator stands without an extra text";
    EXPECT_FALSE(Row(4).Marked());
}

} // namespace
