/*
 * Drives the inventory screen from outside: JSON replies go in through a fake transport, scripted
 * pointer moves play out frame by frame, and the requests that come out are compared as JSON. The
 * sent list grows until it is cleared, so a test that checks it in full or by its front depends on
 * what was cleared before. An action on an item sends its own request and then a refresh, and the
 * screen stays busy until the refresh is answered; tests that chain actions must therefore answer
 * in between. Cells and slots are looked up by item id or object name.
 */
#include "items/InventoryScreen.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "items/BagCellView.h"
#include "items/ItemDetailRow.h"
#include "items/ItemSlotView.h"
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

// The kind decides what can be done with the item: in these tests 6 and 17 go to the hand slots
// and 12 can be opened. A status of "ok" marks the item.
json BagItem(int id, int kind, const std::string& name, const std::string& status = "", const std::string& icon = "")
{
    return {{TC::ItemIdMember, id}, {TC::ItemKindMember, kind}, {TC::ItemNameMember, name},
        {TC::ItemStatusMember, status}, {TC::ItemIconMember, icon}, {TC::ItemExtraMember, ""}};
}

// Unlike a bag item this has a type besides its kind, and the two may differ, as in type 6 with
// kind 7. Type 1 is shown in HelmetSlot and type 2 in ArmourSlot. The name comes from the id: 9
// gives "worn 9".
json Equipped(int id, int type, int kind, const std::string& status = "", const std::string& icon = "")
{
    return {{TC::ItemIdMember, id}, {TC::ItemTypeMember, type}, {TC::ItemKindMember, kind},
        {TC::ItemNameMember, "worn " + std::to_string(id)}, {TC::ItemStatusMember, status},
        {TC::ItemIconMember, icon}};
}

// The two header texts are fixed, and the header test expects them joined as "Hero - Level 3". A
// status other than the default is for testing that the reply is turned away.
json Reply(const std::vector<json>& bagItems, const std::vector<json>& equippedItems = {},
    const std::string& status = "ok")
{
    // Built from vectors: a braced list of one object would be read as that object.
    const json bag = bagItems.empty() ? json::array() : json(bagItems);
    const json equipped = equippedItems.empty() ? json::array() : json(equippedItems);
    return {{TC::MemberType, TC::MessageTypeInventory}, {TC::MemberStatus, status}, {TC::InventoryHeaderAMember, "Hero"},
        {TC::InventoryHeaderBMember, "Level 3"}, {TC::InventoryBagMember, bag},
        {TC::InventoryEquippedMember, equipped}};
}

// The request a test expects to find among those sent. The item is written as text, so 3 becomes
// "3". Without an item the member is absent rather than null, which matters because the comparison
// is of whole objects.
json Request(std::string_view type, std::optional<int> item = std::nullopt)
{
    json request = {{TC::MemberType, type}, {TC::MemberTag, TC::RequestTag}};
    if (item)
        request[std::string(TC::MemberItem)] = std::to_string(*item);
    return request;
}

// The screen's prefab on a real connection over a fake transport (the shell's reply panel scene).
class InventoryScreenTest : public replytest::ReplyPanelScene {
protected:
    InventoryScreenTest()
    {
        // The screen gets its connection and loaders before its visibility is first set. Tests
        // start with it hidden.
        screen = engine::GameObject::Instantiate(items::InventoryScreen::CreatePrefab(), &canvas->transform())
                     .GetComponent<items::InventoryScreen>();
        screen->Construct(*connection, &switcher, &downloader, imageLoader.get(), nullptr);
        screen->SetVisible(false);
        // Subscribed last, so markedRaised holds only what is raised after the setup.
        m_marked = screen->MarkedItemsChanged.Add([this](bool marked) { markedRaised.push_back(marked); });
    }

    // Shown, with the reply applied and nothing sent yet.
    void ShowWith(const json& reply)
    {
        // Showing the screen sends a request of its own. Clearing the list at the end lets a test
        // read Sent() as the result of its own actions alone.
        screen->SetVisible(true);
        Frame();
        Receive(reply);
        transport->sent.clear();
    }

    items::ItemSlotView& Slot(std::string_view name)
    {
        for (const auto& view : screen->SlotViews()) {
            if (view->gameObject().name() == name)
                return *view;
        }
        // A reference has to be returned even when the name is unknown, so the failure is recorded
        // and the first slot stands in. The test then goes on, and later failures may only follow
        // from this one.
        ADD_FAILURE() << "no slot " << name;
        return *screen->SlotViews().front();
    }

    // Ids in the order of the cells. An id of 0 means an empty cell, so the cells that merely fill
    // up the rows are left out: one item in a bag of 12 cells gives one id.
    std::vector<int> BagIds() const
    {
        std::vector<int> ids;
        for (const auto& cell : screen->BagCells()) {
            if (cell->ItemId() != 0)
                ids.push_back(cell->ItemId());
        }
        return ids;
    }

    // Finds the first cell with the id. As with Slot, a miss is recorded and the first cell
    // returned, which needs a bag that has been built: a screen still hidden has no cells.
    items::BagCellView& BagCell(int id)
    {
        for (const auto& cell : screen->BagCells()) {
            if (cell->ItemId() == id)
                return *cell;
        }
        ADD_FAILURE() << "no bag cell " << id;
        return *screen->BagCells().front();
    }

    // Press on `from`, move past the drag threshold to `to` over two frames, release there; the
    // frame of the release is the last one run.
    void DropOnly(engine::Vector2 from, engine::Vector2 to)
    {
        // The script starts with the next frame. At frame count 10 the press falls on 11, the
        // halfway point on 12, the target on 13 and the release on 14.
        const int frame = engine::Time::frameCount() + 1;
        script.AtFrame(frame).MoveTo(from).ButtonDown();
        script.AtFrame(frame + 1).MoveTo(from + (to - from) * 0.5f);
        script.AtFrame(frame + 2).MoveTo(to);
        script.AtFrame(frame + 3).ButtonUp();
        // Four frames are enough for the script; the bound of ten keeps one that never finishes
        // from hanging the test.
        for (int i = 0; i < 10 && !script.finished(); ++i)
            Frame();
        // A fatal assertion leaves only this helper, so Drag still runs its extra frame and the
        // test continues.
        ASSERT_TRUE(script.finished());
    }
    // The same, and one frame more.
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        // The extra frame is the one in which a refresh put off by a frame is asked for. A test
        // that must look before that uses DropOnly or its own script.
        DropOnly(from, to);
        Frame();
    }
    void Drag(const engine::Component& from, const engine::Component& to)
    {
        Drag(uitest::CenterOf(from.gameObject()), uitest::CenterOf(to.gameObject()));
    }
    // A drag that ends inside the object it began on.
    void DragWithin(const engine::Component& object)
    {
        // The end point lies 25 to the right, with a stop at 12.5 on the way: far enough to count
        // as a drag, near enough to stay on the object.
        const engine::Vector2 centre = uitest::CenterOf(object.gameObject());
        Drag(centre, centre + engine::Vector2(25.0f, 0.0f));
    }

    items::InventoryScreen* screen = nullptr;
    std::vector<bool> markedRaised;

private:
    // Declared after markedRaised and so destroyed before it, as its handler writes to that
    // vector.
    engine::Subscription m_marked;
};

TEST_F(InventoryScreenTest, ShowingAsksForTheStoredCategory)
{
    EXPECT_TRUE(Sent().empty()) << "hiding asks for nothing";
    screen->SetVisible(true);
    Frame();
    Click(*screen->transform().Find("Tabs/Category3"));
    screen->SetVisible(false);
    screen->SetVisible(true);

    // The first showing asks for everything, the click for category 3, and the second showing for
    // category 3 again. Hiding in between adds no request.
    const json all = Request(TC::MessageTypeInventory);
    const json third = Request(TC::MessageTypeInventory, 3);
    EXPECT_EQ(Sent(), (std::vector<json> {all, third, third}));
}

TEST_F(InventoryScreenTest, ARefreshWhileHiddenAsksForEveryItem)
{
    screen->SelectCategory(2);
    // Drops whatever selecting the category sent, so that the one request left is the refresh. It
    // has no item although category 2 was chosen.
    transport->sent.clear();
    screen->RequestRefresh();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(Sent()[0].contains(TC::MemberItem));
}

TEST_F(InventoryScreenTest, TheBagLeavesOutEquippedAndRepeatedItems)
{
    // Id 1 comes twice and is shown once; id 3 is both in the bag and equipped and appears only in
    // its slot.
    ShowWith(Reply({BagItem(1, 1, "cap"), BagItem(2, 6, "sword"), BagItem(1, 1, "cap again"), BagItem(3, 2, "coat")},
        {Equipped(3, 2, 2)}));
    EXPECT_EQ(BagIds(), (std::vector<int> {1, 2}));
    EXPECT_EQ(Slot("ArmourSlot").ItemId(), 3);
    EXPECT_EQ(screen->transform().Find("Header")->gameObject().GetComponent<engine::Text>()->text(), "Hero - Level 3");
}

TEST_F(InventoryScreenTest, TheBagFillsWholeRowsOfTheViewport)
{
    const struct {
        float width, height;
        int items, cells;
    } cases[] {
        {330, 220, 0, 6},  // 3 columns, 2 rows
        {330, 220, 7, 9},  // more items than fit: whole rows of 3
        {0, 0, 0, 20},     // nothing fits: 5 x 4
        {90, 220, 0, 10},  // narrower than a cell: 5 columns of the 2 rows that fit
        {102, 103, 0, 5},  // one short of a cell across, exactly one down
    };
    // The count is the larger of what fills the view and the whole rows the items need. Width and
    // height fall back separately: at 90 x 220 only the columns take their default, giving 5 x 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(items::InventoryScreen::BagCellTarget(c.width, c.height, c.items), c.cells);
    }
    // The prefab's bag is 440 x 330: 4 columns and 3 rows.
    ShowWith(Reply({BagItem(1, 1, "cap")}));
    EXPECT_EQ(screen->BagCells().size(), 12u);
}

TEST_F(InventoryScreenTest, RepliesAreGatedByStatusAndByTheAwaitedAction)
{
    ShowWith(Reply({BagItem(1, 1, "cap")}));
    Receive(Reply({BagItem(2, 1, "hat")}, {}, "failed"));
    EXPECT_EQ(BagIds(), std::vector<int> {1}) << "a failed reply changes nothing";

    // An action with a one-frame refresh: a reply before the refresh is asked for is stale.
    screen->CoroutineHost = imageHost;
    Drag(BagCell(1), Slot("HelmetSlot"));
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().front(), Request(TC::MessageTypeItems, 1));
    EXPECT_TRUE(screen->Busy());
    // The request of the drop and the refresh are both there because Drag ran one frame past the
    // release.
    ASSERT_EQ(Sent().size(), 2u) << "the refresh is asked a frame later";
    EXPECT_EQ(Sent()[1], Request(TC::MessageTypeInventory));

    Receive(Reply({}, {Equipped(1, 1, 1)}));
    EXPECT_FALSE(screen->Busy()) << "the refresh's reply ends the action";
    EXPECT_EQ(Slot("HelmetSlot").ItemId(), 1);
}

TEST_F(InventoryScreenTest, AReplyBeforeTheRefreshIsIgnored)
{
    ShowWith(Reply({BagItem(1, 1, "cap")}));
    screen->CoroutineHost = imageHost;
    const engine::Vector2 from = uitest::CenterOf(BagCell(1).gameObject());
    const engine::Vector2 to = uitest::CenterOf(Slot("HelmetSlot").gameObject());
    // Scripted by hand instead of with DropOnly, because the test has to step in just before the
    // frame of the release.
    const int frame = engine::Time::frameCount() + 1;
    script.AtFrame(frame).MoveTo(from).ButtonDown();
    script.AtFrame(frame + 1).MoveTo(to);
    script.AtFrame(frame + 2).ButtonUp();
    // Stops when the next frame is the release. From a count of 10 the press is on 11 and the
    // release on 13, so frames 11 and 12 run here.
    while (engine::Time::frameCount() + 1 < frame + 2)
        Frame();
    // Dispatched in the frame of the drop, after it and before the refresh is asked.
    const std::string stale = Reply({BagItem(5, 1, "stale")}).dump();
    // Queued under the connection's cipher, as a server message would arrive, so that the single
    // frame below handles both the release and this reply.
    transport->QueueMessage(net::MessageCipher(replytest::kKey).Apply({stale.begin(), stale.end()}));
    Frame();
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().front(), Request(TC::MessageTypeItems, 1));
    EXPECT_TRUE(screen->Busy()) << "only the refresh's reply ends the action";
    EXPECT_EQ(BagIds(), std::vector<int> {1}) << "the stale reply is not drawn";
}

TEST_F(InventoryScreenTest, DropsSendTheRequestOfTheirTarget)
{
    // The same reply answers each refresh, so the bag and the slots hold the same items before
    // every drag.
    const json reply = Reply(
        {BagItem(1, 17, "dagger"), BagItem(2, 6, "blade"), BagItem(3, 7, "axe", "ok"), BagItem(4, 12, "chest")},
        {Equipped(9, 1, 1)});
    ShowWith(reply);
    // Each action waits for the reply to its refresh.
    const auto answer = [&] { Receive(reply); };
    // A hand item on the second hand cell, another on the first.
    Drag(BagCell(1), Slot("HandSlotSecond"));
    // Without this answer the screen would still be busy and the next drop would send nothing.
    answer();
    Drag(BagCell(2), Slot("HandSlot"));
    answer();
    // A marked item on the second cell is refused.
    Drag(BagCell(3), Slot("HandSlotSecond"));
    // Kind 12 on the action button opens it.
    Drag(BagCell(4), *screen->ActionButton);
    answer();
    // An equipped item: released in its own slot nothing; over another slot it is taken off.
    DragWithin(Slot("HelmetSlot"));
    // Where the item is dropped does not show in the request: it names only item 9, under a type
    // of its own.
    Drag(Slot("HelmetSlot"), Slot("BootsSlot"));
    json open = Request(TC::ItemListType);
    open[std::string(TC::MemberPage)] = "4";
    // Four actions, each followed by its refresh. The refused axe and the drag inside the helmet
    // slot leave no trace in the list.
    EXPECT_EQ(Sent(),
        (std::vector<json> {
            [] {
                // The status is what tells the second hand cell from the first; the drop of item 2
                // on HandSlot goes out without it.
                json equip = Request(TC::MessageTypeItems, 1);
                equip[std::string(TC::MemberStatus)] = TC::StatusOk;
                return equip;
            }(),
            Request(TC::MessageTypeInventory), Request(TC::MessageTypeItems, 2), Request(TC::MessageTypeInventory),
            open, Request(TC::MessageTypeInventory), Request(TC::InventoryItemType, 9),
            Request(TC::MessageTypeInventory)}));
}

TEST_F(InventoryScreenTest, WhileBusyNoActionIsSent)
{
    ShowWith(Reply({BagItem(1, 1, "cap"), BagItem(4, 12, "chest")}));
    Drag(BagCell(1), Slot("HelmetSlot"));
    // Drops what the first drag sent. No reply follows, so the screen stays busy through the three
    // attempts below.
    transport->sent.clear();
    Drag(BagCell(4), *screen->ActionButton);
    Click(BagCell(4));
    Click(*screen->ActionButton);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(InventoryScreenTest, AClickSelectsButOneEndingADragDoesNot)
{
    ShowWith(Reply({BagItem(4, 12, "chest"), BagItem(1, 1, "cap")}));
    DragWithin(BagCell(1));
    EXPECT_EQ(screen->SelectedId(), 0) << "the release of a drag is no click";
    Click(BagCell(4));
    EXPECT_EQ(screen->SelectedId(), 4);
    EXPECT_TRUE(screen->ActionButton->interactable()) << "kind 12 can be opened";
    EXPECT_EQ(screen->transform().Find("ItemsPanel/Details")->gameObject().GetComponent<engine::Text>()->text(), "chest");
    // Opens the selected item with the same request that dragging it onto the button sends. It is
    // the first one sent, so neither the drag nor the selecting click asked for anything.
    Click(*screen->ActionButton);
    ASSERT_FALSE(Sent().empty());
    json open = Request(TC::ItemListType);
    open[std::string(TC::MemberPage)] = "4";
    EXPECT_EQ(Sent().front(), open);
}

TEST_F(InventoryScreenTest, TheSelectionSurvivesARebuild)
{
    ShowWith(Reply({BagItem(1, 1, "cap"), BagItem(2, 2, "coat")}));
    Click(BagCell(2));
    // The selection is held by id, not by cell: item 2 moves from the second place to the first
    // and stays selected.
    Receive(Reply({BagItem(2, 2, "coat"), BagItem(3, 3, "gloves")}));
    EXPECT_EQ(screen->SelectedId(), 2);
    Receive(Reply({BagItem(3, 3, "gloves")}));
    EXPECT_EQ(screen->SelectedId(), 0) << "gone from the reply, gone from the selection";
}

TEST_F(InventoryScreenTest, IconsOfAnOlderReplyAreDropped)
{
    ShowWith(Reply({BagItem(1, 1, "cap", "", "http://icons/old.png")}, {Equipped(7, 1, 1, "", "http://icons/worn.png")}));
    Receive(Reply({BagItem(1, 1, "cap", "", "http://icons/new.png")}, {Equipped(7, 1, 1, "", "http://icons/worn2.png")}));
    ASSERT_EQ(downloader.Urls(), (std::vector<std::string> {"http://icons/old.png", "http://icons/worn.png",
                                     "http://icons/new.png", "http://icons/worn2.png"}));
    // The numbers are positions in the list of addresses above. For the bag cell the new icon
    // arrives before the old one, for the slot after it, so both orders are covered. The widths
    // tell them apart: 8 would mean that an old icon was drawn.
    downloader.Complete(2, replytest::PngBytes(4, 4));
    downloader.Complete(0, replytest::PngBytes(8, 8));
    downloader.Complete(1, replytest::PngBytes(8, 8));
    downloader.Complete(3, replytest::PngBytes(6, 6));
    EXPECT_EQ(replytest::WidthOf(BagCell(1).Texture()), 4);
    EXPECT_EQ(replytest::WidthOf(Slot("HelmetSlot").Texture()), 6);
}

TEST_F(InventoryScreenTest, OnlyWebAddressesAreFetched)
{
    ShowWith(Reply({BagItem(1, 1, "cap", "", "file:///etc/passwd")}, {Equipped(7, 1, 1, "", "ftp://icons/worn.png")}));
    EXPECT_TRUE(downloader.Urls().empty());
    EXPECT_EQ(Slot("HelmetSlot").ItemId(), 7) << "the item is shown without its icon";
}

TEST_F(InventoryScreenTest, MarkedItemsAreReportedAlsoWhileHidden)
{
    // The fixture leaves the screen hidden, and nothing here shows it. The equipped item has no
    // status itself; the mark comes from the bag entry with the same id 3.
    Receive(Reply({BagItem(3, 7, "axe", "ok")}, {Equipped(3, 6, 7)}));
    EXPECT_EQ(markedRaised, std::vector<bool> {true}) << "the bag's status marks the equipped item of its id";
    EXPECT_TRUE(screen->BagCells().empty()) << "a hidden screen is not rebuilt";
    Receive(Reply({}, {Equipped(4, 1, 1, "no")}));
    EXPECT_EQ(markedRaised, (std::vector<bool> {true, false}));
}

TEST_F(InventoryScreenTest, DetailRowsListTheReplysPropertiesAndSkipShortOnes)
{
    // The properties sit under a member named like the message type. A plain value is shown beside
    // its key; an array gives value, label and icon address in that order, so "weight" becomes the
    // row "Weight" with 12. The two-element "short" lacks the icon and gets no row.
    json reply = Reply({});
    reply[std::string(TC::MessageTypeInventory)]
        = {{"gold", 120}, {TC::DetailSkipKey2, "skipped"}, {"weight", {"12", "Weight", "http://icons/w.png"}},
            {"short", {"1", "Short"}}, {"rank", "third"}};
    ShowWith(reply);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : screen->DetailRows())
        rows.emplace_back(row->Body->text(), row->ValueText->text());
    // In the order of the text (the test's JSON writes its members sorted by name).
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>> {
                        {"gold", "120"}, {"rank", "third"}, {"Weight", "12"}}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TC::DetailRowErrorLog));
    EXPECT_EQ(downloader.Urls(), std::vector<std::string> {"http://icons/w.png"});
}

} // namespace
