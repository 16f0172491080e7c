#pragma once

#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
}

namespace foundation {
class JsonValue;
}

namespace ui {
class TextBlockRow;
struct LabelTextureCatalog;
} // namespace ui

namespace items {

class ItemDetailRow;
class ItemIconFetch;

// The detail rows both item screens make from the further properties of an inventory reply.
class DetailRowList {
public:
    DetailRowList() = delete;

    // One row per property of `object` not named in `skipped`, in the order of the text. A value
    // that is not an array is labelled from the catalogue by the property's name; an array gives
    // its second element as the label, its first as the value and its third as the address of
    // the icon, which replaces the default icon once it arrives. An array of fewer than three
    // elements is logged and skipped.
    static std::vector<engine::Ref<ItemDetailRow>> Build(const foundation::JsonValue& object,
        std::span<const std::string_view> skipped, const ItemDetailRow& prefab, engine::RectTransform& parent,
        const ui::LabelTextureCatalog* catalog, const ItemIconFetch& icons);

    // At the end of the frame, stacks the rows still alive from the parent's top, each fitted to
    // its text and `gap` below the one before, and makes the parent as high as the stack.
    static engine::Routine StackRows(
        engine::Ref<engine::RectTransform> parent, std::vector<engine::Ref<ui::TextBlockRow>> rows, float gap);
};

} // namespace items
