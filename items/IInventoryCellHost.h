#pragma once

namespace engine {
class PointerEventData;
}

namespace items {

class IInventoryItemCell;

// What a cell reports of the pointer: the inventory screen implements it.
class IInventoryCellHost {
public:
    virtual ~IInventoryCellHost() = default;

    virtual void OnCellClick(IInventoryItemCell& cell) = 0;
    virtual void OnDragBegin(IInventoryItemCell& cell, engine::PointerEventData& pointer) = 0;
    virtual void OnDragMove(engine::PointerEventData& pointer) = 0;
    virtual void OnDragEnd(IInventoryItemCell& cell, engine::PointerEventData& pointer) = 0;
};

} // namespace items
