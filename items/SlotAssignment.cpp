/*
 * Decides which equipped item is shown in which slot, and which bag item may be dropped on a slot.
 * AssignSlots empties all slots and then runs five passes over the same entries, from the most
 * specific rule to the loosest. The passes share the sets of used slots and used ids in Pass, so
 * an earlier pass has priority and a later one sees only what is left. CanDrop relies on the same
 * group numbers, taken from the item's kind.
 */
#include "items/SlotAssignment.h"

#include "items/IInventoryItemCell.h"
#include "items/ItemSlotView.h"
#include "items/TextConstantsItems.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

namespace items {
namespace {

constexpr std::int32_t CategoryCount = 29;

// Which item type the by-type pass puts into a slot of which group, in order.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kTypePasses {{
    {1, 1}, {2, 2}, {3, 3}, {4, 10}, {5, 8}, {7, 5}, {16, 4}, {19, 9},
}};
// Groups 6 and 7 are absent because PairCells and ByPositionInGroup handle them.
constexpr std::array<std::int32_t, 10> kGroupPasses {1, 2, 3, 8, 5, 9, 10, 11, 4, 12};
// The rings: several slots, filled from left to right.
constexpr std::int32_t PositionGroup = 7;
// The two hand cells.
constexpr std::int32_t PairGroup = 6;

// Orders by x, and by y only where x is exactly equal: (10, 5), (10, 2), (3, 9) become (3, 9),
// (10, 2), (10, 5).
bool ByPosition(engine::Vector2 a, engine::Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

// One run of the passes: which slots and which item ids are taken so far.
class Pass {
public:
    // The entries are held by reference and must outlive the pass. Empty slot references are
    // dropped here, so the passes can use their slot pointers without a null test.
    Pass(const std::vector<EquippedItemEntry>& entries, const std::vector<engine::Ref<ItemSlotView>>& slots)
        : m_entries(entries)
    {
        for (const auto& slot : slots) {
            if (slot)
                m_slots.push_back(slot.get());
        }
    }

    const std::vector<ItemSlotView*>& Slots() const { return m_slots; }
    bool Used(const ItemSlotView* slot) const { return m_usedSlots.contains(slot); }
    // Usage goes by id and not by entry: once an item is shown, another entry with the same id
    // counts as used too.
    bool Used(const EquippedItemEntry& entry) const { return m_usedIds.contains(entry.id); }
    bool Free(const ItemSlotView* slot) const { return !Used(slot) && !slot->Locked(); }
    void MarkUsed(const ItemSlotView* slot) { m_usedSlots.insert(slot); }
    void MarkUsed(const EquippedItemEntry& entry) { m_usedIds.insert(entry.id); }

    // A missing or taken slot leaves the entry unused, so a later pass can still place it. Whether
    // the entry itself is already used is for the caller to check.
    void Show(const EquippedItemEntry& entry, ItemSlotView* slot)
    {
        if (!slot || Used(slot))
            return;
        MarkUsed(slot);
        MarkUsed(entry);
        slot->Show(entry.id, entry.kind, entry.description, entry.texture, entry.marked, entry.kindSix);
    }

    template<typename Test>
    const EquippedItemEntry* FirstUnusedEntry(Test test) const
    {
        for (const EquippedItemEntry& entry : m_entries) {
            if (!Used(entry) && test(entry))
                return &entry;
        }
        return nullptr;
    }

    template<typename Test>
    ItemSlotView* FirstSlot(Test test) const
    {
        for (ItemSlotView* slot : m_slots) {
            if (test(slot))
                return slot;
        }
        return nullptr;
    }

    template<typename Test>
    ItemSlotView* LastSlot(Test test) const
    {
        for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
            if (test(*it))
                return *it;
        }
        return nullptr;
    }

    // The first unused entry that passes the test goes to the first free slot of the group.
    template<typename Test>
    void ShowFirstInGroup(Test test, std::int32_t group)
    {
        const EquippedItemEntry* entry = FirstUnusedEntry(test);
        ItemSlotView* slot = FirstSlot([&](ItemSlotView* s) { return s->SlotGroup() == group && Free(s); });
        if (entry && slot)
            Show(*entry, slot);
    }

    // Places at most one item per type. Of two items of type 4, the first goes to group 10 here;
    // the second can still reach another slot of that group in ByGroup, if its slotGroup is 10.
    void ByType()
    {
        for (const auto& [type, group] : kTypePasses)
            ShowFirstInGroup([type = type](const auto& e) { return e.type == type; }, group);
    }

    // Type 6 goes to the first hand cell, type 9 to the second.
    void PairCellsByType()
    {
        for (const auto& [type, second] : {std::pair {6, false}, std::pair {9, true}}) {
            const EquippedItemEntry* entry = FirstUnusedEntry([type](const auto& e) { return e.type == type; });
            // Locks need no test here: the slots have just been reset, and the only lock is set in
            // PairCells, the last pass.
            ItemSlotView* slot = FirstSlot([&](ItemSlotView* s) {
                return s->SlotGroup() == PairGroup && s->SecondCell() == second && !Used(s);
            });
            if (entry && slot)
                Show(*entry, slot);
        }
    }

    // Pairs the k-th entry with the k-th slot after sorting both sides. Entries at x 40, 10 and 25
    // with slots at x 0 and 60 put 10 into the slot at 0 and 25 into the one at 60, and 40 is left
    // over.
    void ByPositionInGroup()
    {
        std::vector<const EquippedItemEntry*> entries;
        for (const EquippedItemEntry& entry : m_entries) {
            if (entry.slotGroup == PositionGroup && !Used(entry))
                entries.push_back(&entry);
        }
        std::vector<ItemSlotView*> slots;
        for (ItemSlotView* slot : m_slots) {
            if (slot->SlotGroup() == PositionGroup && !Used(slot))
                slots.push_back(slot);
        }
        std::stable_sort(entries.begin(), entries.end(),
            [](const auto* a, const auto* b) { return ByPosition(a->position, b->position); });
        std::stable_sort(slots.begin(), slots.end(),
            [](const auto* a, const auto* b) { return ByPosition(a->AnchoredPosition(), b->AnchoredPosition()); });
        for (size_t k = 0; k < std::min(entries.size(), slots.size()); ++k)
            Show(*entries[k], slots[k]);
        // The ones left over are shown nowhere.
        for (const EquippedItemEntry* entry : entries)
            MarkUsed(*entry);
    }

    // Catches items that no type rule placed, one per group, in the order of the list.
    void ByGroup()
    {
        for (const std::int32_t group : kGroupPasses)
            ShowFirstInGroup([group](const auto& e) { return e.slotGroup == group; }, group);
    }

    // Fills the hand cells with the group 6 entries that PairCellsByType left over. The last free
    // cell of each sort is taken, not the first as in the other passes, and either may be null
    // when it is missing or already filled.
    void PairCells()
    {
        std::vector<const EquippedItemEntry*> left;
        for (const EquippedItemEntry& entry : m_entries) {
            if (entry.slotGroup == PairGroup && !Used(entry))
                left.push_back(&entry);
        }
        ItemSlotView* first = LastSlot([&](ItemSlotView* s) {
            return s->SlotGroup() == PairGroup && !s->SecondCell() && !Used(s);
        });
        ItemSlotView* second = LastSlot([&](ItemSlotView* s) {
            return s->SlotGroup() == PairGroup && s->SecondCell() && !Used(s);
        });
        if (left.empty())
            return;
        const auto marked = std::find_if(left.begin(), left.end(), [](const auto* e) { return e->marked; });
        if (marked != left.end()) {
            // A marked item holds both cells: the second stays empty and refuses drops.
            Show(**marked, first ? first : second);
            // When there was no first cell, the item has just gone into the second, which is then
            // used and must not be locked.
            if (second && !Used(second)) {
                second->SetLocked(true);
                MarkUsed(second);
            }
        } else {
            // An item of kind 6 claims the second cell before the positions are compared.
            const auto sixth = std::find_if(left.begin(), left.end(), [](const auto* e) { return e->kind == 6; });
            if (sixth != left.end() && second && !Used(second)) {
                Show(**sixth, second);
                left.erase(sixth);
            }
            std::stable_sort(left.begin(), left.end(),
                [](const auto* a, const auto* b) { return ByPosition(a->position, b->position); });
            // A single item prefers the first cell and falls through to the second only when the
            // first is not free.
            if (left.size() == 1 && first && !Used(first)) {
                Show(*left.front(), first);
            } else {
                // With both cells free, the leftmost item goes to the second cell and the next to
                // the first: items at x 10 and 50 land in second and first. If the second is
                // taken, next stays 0 and the leftmost goes to the first.
                size_t next = 0;
                if (second && !Used(second) && !left.empty()) {
                    Show(*left.front(), second);
                    next = 1;
                }
                if (first && !Used(first) && next < left.size())
                    Show(*left[next], first);
            }
        }
        for (const EquippedItemEntry& entry : m_entries) {
            if (entry.slotGroup == PairGroup)
                MarkUsed(entry);
        }
    }

private:
    const std::vector<EquippedItemEntry>& m_entries;
    std::vector<ItemSlotView*> m_slots;
    std::set<const ItemSlotView*> m_usedSlots;
    std::set<std::int32_t> m_usedIds;
};

} // namespace

// The rest of the name must equal a number from 0 to 28 as plain decimal text: the prefix followed
// by 7 gives 7, while 07, 29 or nothing gives -1.
std::int32_t SlotAssignment::CategoryFromTabName(std::string_view name)
{
    if (!name.starts_with(TextConstants::CategoryTabPrefix))
        return -1;
    for (std::int32_t category = 0; category < CategoryCount; ++category) {
        if (name.substr(TextConstants::CategoryTabPrefix.size()) == std::to_string(category))
            return category;
    }
    return -1;
}

// The type decides and the kind is only the fallback. The two are numbered differently: type 9
// gives group 6 whatever the kind, while an unlisted type with kind 9 gives group 5.
std::int32_t SlotAssignment::SlotGroupForItem(std::int32_t type, std::int32_t kind)
{
    switch (type) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 10;
    case 5:
        return 8;
    case 6:
    case 9:
        return 6;
    case 7:
        return 5;
    case 8:
        return 7;
    case 16:
        return 4;
    case 19:
        return 9;
    default:
        return SlotGroupForKind(kind);
    }
}

// Several kinds can share a group, as 6, 7, 8 and 17 share the hand cells. An unlisted kind gives
// 0, which CanDrop refuses.
std::int32_t SlotAssignment::SlotGroupForKind(std::int32_t kind)
{
    switch (kind) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 10;
    case 5:
        return 8;
    case 6:
    case 7:
    case 8:
    case 17:
        return 6;
    case 9:
        return 5;
    case 10:
    case 14:
        return 7;
    case 24:
        return 4;
    case 25:
        return 11;
    case 28:
        return 9;
    default:
        return 0;
    }
}

bool SlotAssignment::CanDrop(const ItemSlotView* slot, const IInventoryItemCell* cell)
{
    // Only an unequipped item with a nonzero id can be dropped.
    if (!slot || !cell || cell->IsEquipped() || cell->ItemId() == 0 || slot->Locked())
        return false;
    // A marked item belongs in the first cell, from where PairCells lets it block the second.
    if (cell->IsMarked() && slot->SecondCell())
        return false;
    // Groups 0 and 12 take no drop; every other group takes exactly the kinds that map to it.
    const std::int32_t group = slot->SlotGroup();
    return group != 0 && group != 12 && SlotGroupForKind(cell->Kind()) == group;
}

void SlotAssignment::AssignSlots(
    const std::vector<EquippedItemEntry>& entries, const std::vector<engine::Ref<ItemSlotView>>& slots)
{
    Pass pass(entries, slots);
    // The reset has to come first: it also removes locks left by an earlier assignment, which
    // would make Free refuse those slots.
    for (ItemSlotView* slot : pass.Slots())
        slot->Reset();
    pass.ByType();
    pass.PairCellsByType();
    pass.ByPositionInGroup();
    pass.ByGroup();
    pass.PairCells();
}

} // namespace items
