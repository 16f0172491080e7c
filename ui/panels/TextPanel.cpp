/*
 * Shows a text in a panel that grows with it but never falls below MinHeight. SetText updates the
 * text, then FitHeight measures it, and the layout is rebuilt last.
 */
#include "ui/panels/TextPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsMenus.h"

#include <algorithm>
#include <utility>

namespace ui {

engine::GameObject& TextPanel::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::TextPanelName, {600.0f, MinHeight});
    auto& panel = root.AddComponent<TextPanel>();
    panel.Layout = root.AddComponent<engine::LayoutElement>();
    panel.Text = PrefabParts::Label(root, {});
    return root;
}

void TextPanel::Awake()
{
    if (!Layout)
        Layout = GetComponent<engine::LayoutElement>();
}

void TextPanel::SetText(std::string value)
{
    if (Text) {
        Text->SetText(std::move(value));
        // Without this update the height measured next could still belong to the old text.
        Text->ForceMeshUpdate();
    }
    FitHeight();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void TextPanel::FitHeight()
{
    // Looked up here as well, because SetText may be called before Awake.
    if (!Layout)
        Layout = GetComponent<engine::LayoutElement>();
    if (!Layout)
        return;
    const float height = Text ? std::max(MinHeight, Text->preferredHeight() + Margin) : MinHeight;
    Layout->SetMinHeight(MinHeight);
    Layout->SetPreferredHeight(height);
    // Sets the rectangle's height too and keeps its width, so the size also holds where no layout
    // group reads the LayoutElement.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        rect->SetSizeDelta({rect->sizeDelta().x, height});
}

} // namespace ui
