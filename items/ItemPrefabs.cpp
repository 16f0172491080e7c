/*
 * Builds the object trees that the item screens clone or fill: a holder for templates, a detail
 * row and a vertical scroll view. The builders hang new children under the object they are given
 * and return the part that their caller goes on to set up. Frame does the anchor work, and
 * DetailRow then shifts single edges of the rect it returns. Nothing is kept between calls.
 */
#include "items/ItemPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/ItemDetailRow.h"
#include "items/TextConstantsItems.h"
#include "ui/prefabs/PrefabParts.h"

namespace items {

using ui::PrefabParts;

namespace {

constexpr float DetailRowHeight = 30.0f;

engine::Text& RowText(engine::GameObject& object, engine::TextAlignmentOptions alignment)
{
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(18.0f);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

// Only the holder is switched off, which is enough to keep whatever is put under it inactive in
// the scene.
engine::GameObject& ItemPrefabs::Templates(engine::GameObject& root)
{
    engine::GameObject& templates = PrefabParts::Child(root, "Templates");
    templates.SetActive(false);
    return templates;
}

engine::RectTransform& ItemPrefabs::Frame(engine::GameObject& object, float minX, float minY, float maxX, float maxY)
{
    engine::RectTransform& rect = PrefabParts::RectOf(object);
    rect.SetAnchorMin({minX, minY});
    rect.SetAnchorMax({maxX, maxY});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

ItemDetailRow& ItemPrefabs::DetailRow(engine::GameObject& parent)
{
    engine::GameObject& row = PrefabParts::Child(parent, "DetailRow");
    engine::RectTransform& rect = PrefabParts::TopStrip(row, DetailRowHeight);
    rect.SetPivot({0.0f, 1.0f});
    auto& view = row.AddComponent<ItemDetailRow>();
    view.Padding = 4.0f;
    engine::GameObject& icon = PrefabParts::Child(row, TextConstants::CellIconChildName);
    // Both anchors sit on the left edge, so the right offset alone gives the width: 30 wide in a
    // row 30 high, a square.
    Frame(icon, 0.0f, 0.0f, 0.0f, 1.0f).SetOffsetMax({DetailRowHeight, 0.0f});
    view.Icon = &icon.AddComponent<engine::RawImage>();
    view.Icon->SetRaycastTarget(false);
    engine::GameObject& label = PrefabParts::Child(row, "Label");
    // The label starts at 36, 6 past the icon, and ends at 60% of the width: in a row 300 wide it
    // runs from 36 to 180, and the value from 180 to 300.
    Frame(label, 0.0f, 0.0f, 0.6f, 1.0f).SetOffsetMin({DetailRowHeight + 6.0f, 0.0f});
    view.Body = &RowText(label, engine::TextAlignmentOptions::Left);
    engine::GameObject& value = PrefabParts::Child(row, "Value");
    Frame(value, 0.6f, 0.0f, 1.0f, 1.0f);
    view.ValueText = &RowText(value, engine::TextAlignmentOptions::Right);
    return view;
}

engine::ScrollRect& ItemPrefabs::ScrollView(engine::GameObject& area)
{
    // The backdrop takes drags and drops between the rows.
    area.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.2f});
    auto& scroll = area.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject& viewport = PrefabParts::Child(area, TextConstants::BagViewportName);
    PrefabParts::Stretch(viewport);
    viewport.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = PrefabParts::Child(viewport, TextConstants::BagContentName);
    // The content starts with no height, so there is nothing to scroll until whoever adds rows
    // gives it one.
    engine::RectTransform& contentRect = PrefabParts::TopStrip(content, 0.0f);
    scroll.SetViewport(&PrefabParts::RectOf(viewport));
    scroll.SetContent(&contentRect);
    return scroll;
}

} // namespace items
