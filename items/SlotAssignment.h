#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace items {

class IInventoryItemCell;
class ItemSlotView;

// One equipped item as the inventory screen keeps it once its icon has arrived.
struct EquippedItemEntry {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::string description;
    bool marked = false;
    bool kindSix = false;
    // (column, -row) of its placement; (0, 0) without one.
    engine::Vector2 position;
    std::shared_ptr<engine::Texture> texture;
    std::int32_t slotGroup = 0;
    std::int32_t type = 0;
};

// The fixed tables of the equipment slots and the passes that put equipped items into them.
class SlotAssignment {
public:
    SlotAssignment() = delete;

    // 0 to 28 for a category tab's name (exact text), else -1.
    static std::int32_t CategoryFromTabName(std::string_view name);
    // The type decides first; a type without a group falls through to the kind.
    static std::int32_t SlotGroupForItem(std::int32_t type, std::int32_t kind);
    // 0 for a kind that no slot takes.
    static std::int32_t SlotGroupForKind(std::int32_t kind);
    // Whether the slot takes the item dropped on it: not an equipped or empty item, not a locked
    // slot, not a marked item on a second cell, and the slot's group takes the item's kind.
    static bool CanDrop(const ItemSlotView* slot, const IInventoryItemCell* cell);

    // Resets every slot, then shows the entries in them: by type, the paired cells by type, the
    // rings by position, by group, and last the two hand cells. No slot shows two items and no
    // entry is shown twice.
    static void AssignSlots(const std::vector<EquippedItemEntry>& entries,
        const std::vector<engine::Ref<ItemSlotView>>& slots);
};

} // namespace items
