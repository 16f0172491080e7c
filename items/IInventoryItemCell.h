#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace items {

// One cell of the inventory screen that shows an item: a bag cell or an equipment slot.
class IInventoryItemCell {
public:
    virtual ~IInventoryItemCell() = default;

    // 0 for an empty cell.
    virtual std::int32_t ItemId() const = 0;
    virtual std::int32_t Kind() const = 0;
    // True only for a slot that shows an item.
    virtual bool IsEquipped() const = 0;
    virtual bool IsMarked() const = 0;
    virtual const std::shared_ptr<engine::Texture>& Texture() const = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetSelected(bool selected) = 0;
};

} // namespace items
