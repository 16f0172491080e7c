/*
 * Finds named children in the transform tree and builds the icon object for a cell. NewIcon
 * combines the other helpers: it creates the object, gets its rectangle through RectOf and
 * stretches it with StretchWithInset.
 */
#include "items/CellParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace items {

engine::Transform* CellParts::Child(const engine::Transform& parent, std::string_view name)
{
    for (size_t i = 0; i < parent.childCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        if (child.gameObject().name() == name)
            return &child;
    }
    return nullptr;
}

engine::Transform* CellParts::Descendant(const engine::Transform& root, std::string_view name)
{
    for (size_t i = 0; i < root.childCount(); ++i) {
        engine::Transform& child = root.GetChild(i);
        // Each child is tested before its own subtree, and that subtree before the next sibling,
        // so a deep match under the first child wins over a direct second child. `root` itself is
        // not tested.
        if (child.gameObject().name() == name)
            return &child;
        if (engine::Transform* found = Descendant(child, name))
            return found;
    }
    return nullptr;
}

void CellParts::StretchWithInset(engine::RectTransform& rect, float inset)
{
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    // The offsets count from the anchored corners, so the upper one is negative: inset 8 in a
    // parent 100 wide leaves 84.
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

engine::RawImage& CellParts::NewIcon(engine::Transform& parent, std::string_view name, float inset)
{
    engine::GameObject& object = engine::CreateUIObject(std::string(name), &parent);
    object.AddComponent<engine::CanvasRenderer>();
    auto& icon = object.AddComponent<engine::RawImage>();
    if (auto* rect = RectOf(object))
        StretchWithInset(*rect, inset);
    icon.SetRaycastTarget(false);
    // Stays disabled until there is a texture to show, as BagCellView::SetIcon does.
    icon.SetEnabled(false);
    object.transform().SetAsLastSibling();
    return icon;
}

engine::RectTransform* CellParts::RectOf(engine::GameObject& object)
{
    // Null when the object has a plain transform, so callers must check.
    return dynamic_cast<engine::RectTransform*>(&object.transform());
}

} // namespace items
