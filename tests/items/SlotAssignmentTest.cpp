/*
 * Checks how items are matched to equipment slots, from reading a group out of names and numbers
 * to placing whole lists of items. The plain tests run the static functions over tables of cases.
 * The fixture tests put slot and cell views under one root, then either ask CanDrop about single
 * pairs or hand AssignSlots a list of entries and read the ids the slots hold afterwards. Groups
 * link the two sides: an entry gets its group from SlotGroupForItem, a slot view from its object's
 * name.
 */
#include "items/SlotAssignment.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "items/BagCellView.h"
#include "items/ItemSlotView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using items::EquippedItemEntry;
using items::ItemSlotView;
using items::SlotAssignment;

TEST(SlotAssignment, CategoryTabNamesAreExact)
{
    // The result is the number after the prefix, from 0 to 28, and -1 for a name that is no tab.
    const struct {
        const char* name;
        int category;
    } cases[] {
        {"Category0", 0},
        {"Category28", 28},
        {"Category29", -1}, // past the last tab
        {"Category01", -1}, // a leading zero is another name
        {"category1", -1},  // case counts
        {"Category", -1},
        {"Tab3", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlotAssignment::CategoryFromTabName(c.name), c.category);
    }
}

TEST(SlotAssignment, TheTypeDecidesTheGroupBeforeTheKind)
{
    const struct {
        // With type 0 the kind decides, so 0/1 gives group 1. Type 8 is looked at first, so 8/1
        // gives group 7 although the kind is the same. Group 0 means that no slot takes the item.
        int type, kind, group;
    } cases[] {
        {8, 1, 7}, // a type-8 item of kind 1 is a ring, not a helmet
        {4, 0, 10}, {5, 0, 8}, {6, 0, 6}, {9, 0, 6}, {7, 0, 5}, {16, 0, 4}, {19, 0, 9},
        {0, 1, 1}, {0, 9, 5}, {0, 14, 7}, {0, 17, 6}, {0, 24, 4}, {0, 25, 11}, {0, 28, 9},
        {0, 12, 0}, {0, 99, 0}, // kinds no slot takes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.kind));
        EXPECT_EQ(SlotAssignment::SlotGroupForItem(c.type, c.kind), c.group);
    }
}

TEST(SlotAssignment, SlotNamesGiveTheirGroupAndSecondCell)
{
    // Groups are found by keywords inside the name, and the second cell by the word "Second",
    // which is ignored where the group has just one cell.
    const struct {
        const char* name;
        int group;
        bool second;
    } cases[] {
        {"RingHelmetSlot", 7, false}, // the ring keyword is tested first
        {"HelmetSlotSecond", 1, false}, // only groups 6, 10 and 11 have a second cell
        {"HandSlotSecond", 6, true},
        {"HandSlot", 6, false},
        {"ShieldSecond", 10, true},
        {"MountSecond", 11, true},
        {"TrophySlot", 12, false},
        {"Nothing", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = ItemSlotView::GroupFromName(c.name);
        EXPECT_EQ(group.group, c.group);
        EXPECT_EQ(group.secondCell, c.second);
    }
}

// Slot views under one parent, bound without a host and prepared.
class SlotFixture : public ::testing::Test {
protected:
    ~SlotFixture() override { engine::Object::DestroyImmediate(root); }

    // The group is not passed in, so the object's name has to contain the right keyword. The view
    // is also added to slots, in the order of the calls, and that list is what AssignSlots
    // receives.
    ItemSlotView& AddSlot(const std::string& name, engine::Vector2 position = {})
    {
        engine::GameObject& object = engine::CreateUIObject(name, &root.transform());
        object.AddComponent<engine::RawImage>();
        static_cast<engine::RectTransform&>(object.transform()).SetAnchoredPosition(position);
        auto& view = object.AddComponent<ItemSlotView>();
        view.Bind(nullptr);
        view.Prepare(nullptr);
        slots.emplace_back(&view);
        return view;
    }

    items::BagCellView& AddCell(int id, int kind, bool marked)
    {
        engine::GameObject& object = engine::CreateUIObject("Cell", &root.transform());
        auto& cell = object.AddComponent<items::BagCellView>();
        // The last flag must agree with the kind, as it does in Entry, since the two are passed
        // separately.
        cell.Init(nullptr, id, kind, "item", marked, kind == 6);
        return cell;
    }

    // Fills an entry with its group already worked out, so a test controls the group through type
    // and kind alone. The position matters when several items compete for the cells of one group.
    static EquippedItemEntry Entry(int id, int type, int kind, engine::Vector2 position = {}, bool marked = false)
    {
        EquippedItemEntry entry;
        entry.id = id;
        entry.type = type;
        entry.kind = kind;
        entry.position = position;
        entry.marked = marked;
        entry.kindSix = kind == 6;
        entry.slotGroup = SlotAssignment::SlotGroupForItem(type, kind);
        return entry;
    }

    engine::Player player;
    engine::GameObject& root = engine::CreateUIObject("Slots", nullptr);
    std::vector<engine::Ref<ItemSlotView>> slots;
};

TEST_F(SlotFixture, CanDropFollowsTheGroupsKinds)
{
    ItemSlotView& hand = AddSlot("HandSlot");
    ItemSlotView& second = AddSlot("HandSlotSecond");
    ItemSlotView& helmet = AddSlot("HelmetSlot");
    ItemSlotView& trophy = AddSlot("TrophySlot");
    // The case below offers this slot boots, an item of its own sort, so that the lock is the
    // reason for the refusal.
    ItemSlotView& locked = AddSlot("BootsSlot");
    locked.SetLocked(true);
    ItemSlotView& worn = AddSlot("AmuletSlot");
    // A slot view is itself an inventory cell, so it can stand as the source of a drop. Its item
    // is already worn, which CanDrop refuses.
    worn.Show(9, 5, "worn", nullptr, false, false);

    // The empty cell has kind 1, which the helmet slot takes, but id 0; the id alone turns it
    // down. The marked hand items show that a mark matters for the second cell and not for the
    // first.
    const struct {
        const char* what;
        const ItemSlotView* slot;
        const items::IInventoryItemCell* cell;
        bool accepted;
    } cases[] {
        {"a hand item in the first hand cell", &hand, &AddCell(1, 6, false), true},
        {"a hand item in the second hand cell", &second, &AddCell(2, 17, false), true},
        {"a marked hand item in the second cell", &second, &AddCell(3, 7, true), false},
        {"a marked hand item in the first cell", &hand, &AddCell(4, 7, true), true},
        {"a helmet in the helmet slot", &helmet, &AddCell(5, 1, false), true},
        {"armour in the helmet slot", &helmet, &AddCell(6, 2, false), false},
        {"anything in a group-12 slot", &trophy, &AddCell(7, 12, false), false},
        {"boots in a locked slot", &locked, &AddCell(8, 24, false), false},
        {"an empty cell", &helmet, &AddCell(0, 1, false), false},
        {"an item already equipped", &helmet, &worn, false},
        {"no slot", nullptr, &AddCell(10, 1, false), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SlotAssignment::CanDrop(c.slot, c.cell), c.accepted);
    }
}

TEST_F(SlotFixture, AMarkedHandItemTakesBothCells)
{
    ItemSlotView& first = AddSlot("HandSlot");
    ItemSlotView& second = AddSlot("HandSlotSecond");
    // The marked item is shown in the first cell only. The second stays empty and is locked, so
    // nothing can be dropped beside it.
    SlotAssignment::AssignSlots({Entry(1, 0, 7, {}, true)}, slots);
    EXPECT_EQ(first.ItemId(), 1);
    EXPECT_FALSE(second.HasItem());
    EXPECT_TRUE(second.Locked());
    EXPECT_FALSE(SlotAssignment::CanDrop(&second, &AddCell(2, 6, false))) << "a locked cell refuses drops";
}

TEST_F(SlotFixture, TwoHandItemsGoByPositionTheFirstIntoTheSecondCell)
{
    ItemSlotView& first = AddSlot("HandSlot");
    ItemSlotView& second = AddSlot("HandSlotSecond");
    // The smaller x comes first, so item 2 at x 2 is ahead of item 1 at x 5, against the order of
    // the list. The item that comes first gets the second cell.
    SlotAssignment::AssignSlots({Entry(1, 0, 7, {5, 0}), Entry(2, 0, 8, {2, 0})}, slots);
    EXPECT_EQ(second.ItemId(), 2);
    EXPECT_EQ(first.ItemId(), 1);
}

TEST_F(SlotFixture, AKindSixItemTakesTheSecondCellFirst)
{
    ItemSlotView& first = AddSlot("HandSlot");
    ItemSlotView& second = AddSlot("HandSlotSecond");
    // By position alone item 1 at x 0 would come first and get the second cell. Kind 6 goes ahead
    // of that rule, although item 2 lies at x 9.
    SlotAssignment::AssignSlots({Entry(1, 0, 7, {0, 0}), Entry(2, 0, 6, {9, 0})}, slots);
    EXPECT_EQ(second.ItemId(), 2);
    EXPECT_EQ(first.ItemId(), 1);
}

TEST_F(SlotFixture, RingsFillTheirSlotsFromLeftToRight)
{
    // The right slot is added first, so filling the slots in list order would give the wrong
    // result.
    ItemSlotView& right = AddSlot("RingSlotB", {100, 0});
    ItemSlotView& left = AddSlot("RingSlotA", {10, 0});
    // Sorted by x the items are 1, 2, 3. The slot at x 10 gets item 1, the slot at x 100 gets item
    // 2, and item 3 is left without a slot.
    SlotAssignment::AssignSlots({Entry(3, 0, 10, {3, 0}), Entry(1, 0, 10, {1, 0}), Entry(2, 0, 14, {2, -1})}, slots);
    EXPECT_EQ(left.ItemId(), 1);
    EXPECT_EQ(right.ItemId(), 2);
}

TEST_F(SlotFixture, ATypeEightItemOfKindOneIsARing)
{
    ItemSlotView& helmet = AddSlot("HelmetSlot");
    ItemSlotView& ring = AddSlot("RingSlotA");
    SlotAssignment::AssignSlots({Entry(4, 8, 1)}, slots);
    EXPECT_FALSE(helmet.HasItem());
    EXPECT_EQ(ring.ItemId(), 4);
}

TEST_F(SlotFixture, NoSlotShowsTwoItemsAndAnAssignmentStartsFromEmpty)
{
    ItemSlotView& helmet = AddSlot("HelmetSlot");
    // Both items belong to the helmet group, which has one slot here. The first keeps it and the
    // second is not shown.
    SlotAssignment::AssignSlots({Entry(1, 1, 1), Entry(2, 0, 1)}, slots);
    EXPECT_EQ(helmet.ItemId(), 1);
    // An empty list still clears the slots, because each assignment empties them before it places
    // anything.
    SlotAssignment::AssignSlots({}, slots);
    EXPECT_FALSE(helmet.HasItem());
    EXPECT_EQ(helmet.ItemId(), 0);
}

} // namespace
