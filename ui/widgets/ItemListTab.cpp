/*
 * Builds the tab by creating a complete chat tab and swapping its component for an ItemListTab
 * that takes over the same parts.
 */
#include "ui/widgets/ItemListTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace ui {

engine::GameObject& ItemListTab::CreatePrefab()
{
    // The chat tab's parts, with this component in its place.
    engine::GameObject& root = ChatTabButton::CreatePrefab();
    ChatTabButton& parts = *root.GetComponent<ChatTabButton>();
    auto& tab = root.AddComponent<ItemListTab>();
    tab.Button = parts.Button;
    tab.Label = parts.Label;
    tab.Background = parts.Background;
    tab.LabelGraphic = parts.LabelGraphic;
    tab.Layout = parts.Layout;
    // The references must be copied before this, as parts is gone afterwards. Removing it at once
    // also means the returned root does not carry two ChatTabButton components, since ItemListTab
    // is one itself.
    engine::Object::DestroyImmediate(parts);
    tab.SetSelected(false);
    return root;
}

} // namespace ui
