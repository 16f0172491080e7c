/*
 * Puts a left-to-right row layout on an object the caller already has, and builds a scroll view as
 * three nested objects: the view, a strip of content inside it and one text inside that. The
 * caller gets the text as the result and the scroll through the reference parameter.
 */
#include "ui/prefabs/ChatPrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsChatPanels.h"
#include "ui/TextConstantsMenus.h"

namespace ui {

void ChatPrefabParts::TabRow(engine::GameObject& object)
{
    auto& row = object.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(4.0f);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(false);
}

engine::Text& ChatPrefabParts::ScrollingText(
    engine::GameObject& parent, engine::Vector2 size, engine::Vector2 offset, engine::ScrollRect*& scroll)
{
    engine::GameObject& view = PrefabParts::Element(parent, TextConstants::ScrollListMessagesName, {0.0f, 1.0f}, size, offset);
    scroll = &view.AddComponent<engine::ScrollRect>();
    // The text wraps at the view's width, so there is nothing to scroll to sideways.
    scroll->SetHorizontal(false);
    engine::GameObject& content = PrefabParts::Child(view, TextConstants::ChatListContentName);
    scroll->SetContent(&PrefabParts::TopStrip(content, 0.0f));
    engine::Text& text = PrefabParts::Label(content, {});
    text.SetAlignment(engine::TextAlignmentOptions::TopLeft);
    text.SetEnableWordWrapping(true);
    // The label is placed again as a top strip, so the text starts at the content's top edge.
    PrefabParts::TopStrip(text.gameObject(), 0.0f);
    return text;
}

} // namespace ui
