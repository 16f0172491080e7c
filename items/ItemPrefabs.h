#pragma once

#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace items {

class ItemDetailRow;

// The parts the item screens' prefabs are built from.
class ItemPrefabs {
public:
    ItemPrefabs() = delete;

    // An inactive holder of the row templates that the screens clone.
    static engine::GameObject& Templates(engine::GameObject& root);
    // A detail row across its parent's top: label, icon and value.
    static ItemDetailRow& DetailRow(engine::GameObject& parent);
    // A vertical scroll view in `area` whose content runs from the top; returns the scroll view.
    static engine::ScrollRect& ScrollView(engine::GameObject& area);
    // Spans the parent from the anchor fractions (minX, minY) to (maxX, maxY), without offsets.
    static engine::RectTransform& Frame(engine::GameObject& object, float minX, float minY, float maxX, float maxY);
};

} // namespace items
