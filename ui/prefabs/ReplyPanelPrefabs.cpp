/*
 * Builds two panel prefabs in code: a list of replies with a back button, and a message page with
 * a picture, text and options. Both start from a fixed-size root that carries the panel behaviour,
 * add a vertical scroll view, and end with one row template under an inactive holder. The
 * behaviour's fields are raw pointers to parts of the same tree, so the tree must outlive their
 * use. Most positions are given as edge distances through Frame, and the insets of neighbouring
 * parts have to be changed together to keep them from overlapping.
 */
#include "ui/prefabs/ReplyPanelPrefabs.h"

#include "ui/prefabs/PrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/MessageOptionRow.h"
#include "ui/panels/MessagePanel.h"
#include "ui/panels/ReplyListPanel.h"
#include "ui/widgets/ReplyRow.h"
#include "ui/TextConstantsReplyPanels.h"
#include "ui/TextConstantsUi.h"

#include <string>
#include <string_view>

namespace ui {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kRowColour {0.25f, 0.25f, 0.3f, 1.0f};

// Anchors from `anchorMin` to `anchorMax` of the parent, the edges `offsetMin` and `offsetMax`
// away from them.
RectTransform& Frame(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax)
{
    // The pivot is left alone, since the two offsets fix all four edges. Offsets count right and
    // up from their anchors, so an inset from the right or top edge is negative.
    RectTransform& rect = PrefabParts::RectOf(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

engine::Text& AddText(GameObject& object, engine::TextAlignmentOptions alignment)
{
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(22.0f);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

// A vertical scroll view filling the parent less the insets; returns its content.
RectTransform& AddScrollView(GameObject& parent, Vector2 offsetMin, Vector2 offsetMax)
{
    GameObject& scroll = PrefabParts::Child(parent, TextConstants::ReplyPanelScrollName);
    Frame(scroll, {0.0f, 0.0f}, {1.0f, 1.0f}, offsetMin, offsetMax);
    // The backdrop takes drags that start between rows.
    scroll.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.2f});
    // Clips the rows to this rectangle, since the content can grow taller than the view.
    scroll.AddComponent<engine::RectMask2D>();
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect.SetHorizontal(false);
    scrollRect.SetMovementType(engine::ScrollRect::MovementType::Clamped);

    GameObject& content = PrefabParts::Child(scroll, TextConstants::ReplyPanelContentName);
    // The content starts with no height and takes only its width from the view. Its pivot is on
    // the top edge, so a height set later extends it downwards.
    RectTransform& contentRect = PrefabParts::TopStrip(content, 0.0f);
    scrollRect.SetContent(&contentRect);
    return contentRect;
}

GameObject& Templates(GameObject& root)
{
    GameObject& templates = PrefabParts::Child(root, TextConstants::ReplyPanelTemplatesName);
    // Switches off the holder and not the row below it, so the template is hidden while its own
    // active flag stays on.
    templates.SetActive(false);
    return templates;
}

ReplyRow& BuildReplyRow(GameObject& parent)
{
    GameObject& row = PrefabParts::Child(parent, TextConstants::ReplyRowPrefabName);
    PrefabParts::TopStrip(row, ReplyPanelPrefabs::RowHeight);
    row.AddComponent<engine::Image>().SetColor(kRowColour);
    auto& view = row.AddComponent<ReplyRow>();

    // The icon is square: its width is the row height, and its anchors stretch it to the row's
    // full height.
    const float side = ReplyPanelPrefabs::RowHeight;
    GameObject& icon = PrefabParts::Child(row, TextConstants::ReplyRowIconName);
    Frame(icon, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {side, 0.0f});
    view.Icon = &icon.AddComponent<engine::RawImage>();
    view.Icon->SetRaycastTarget(false);

    GameObject& title = PrefabParts::Child(row, TextConstants::ReplyRowTitleName);
    // The title ends and the value begins at 0.7 of the row's width. In a row 560 wide, the icon
    // takes 0 to 40, the title 50 to 392 and the value 392 to 550.
    Frame(title, {0.0f, 0.0f}, {0.7f, 1.0f}, {side + 10.0f, 0.0f}, {0.0f, 0.0f});
    view.TitleText = &AddText(title, engine::TextAlignmentOptions::Left);

    GameObject& value = PrefabParts::Child(row, TextConstants::ReplyRowValueName);
    Frame(value, {0.7f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-10.0f, 0.0f});
    view.ValueText = &AddText(value, engine::TextAlignmentOptions::Right);
    return view;
}

MessageOptionRow& BuildOptionRow(GameObject& parent)
{
    GameObject& row = PrefabParts::Child(parent, TextConstants::MessageOptionRowPrefabName);
    PrefabParts::TopStrip(row, ReplyPanelPrefabs::OptionRowHeight);
    row.AddComponent<engine::Image>().SetColor(kRowColour);
    // The image on the same object takes the pointer for the button; the label added below lets it
    // through, so the whole row can be clicked.
    row.AddComponent<engine::Button>();
    auto& view = row.AddComponent<MessageOptionRow>();

    GameObject& label = PrefabParts::Child(row, TextConstants::LabelName);
    Frame(label, {0.0f, 0.0f}, {1.0f, 1.0f}, {10.0f, 0.0f}, {-10.0f, 0.0f});
    view.Label = &AddText(label, engine::TextAlignmentOptions::Left);
    return view;
}

} // namespace

GameObject& ReplyPanelPrefabs::BuildReplyListPanel()
{
    // The scroll view insets below leave 560 by 390 of this size, enough for nine whole rows of
    // 40.
    GameObject& root = PrefabParts::Root(TextConstants::ReplyListPanelPrefabName, {600.0f, 500.0f});
    auto& panel = root.AddComponent<ReplyListPanel>();
    panel.Content = &AddScrollView(root, {20.0f, 90.0f}, {-20.0f, -20.0f});

    GameObject& back = PrefabParts::Child(root, TextConstants::ReplyPanelBackName);
    // Both anchors are on the middle of the bottom edge, so the offsets give the size: 160 wide
    // and 50 high, from 20 to 70 above the bottom. The scroll view starts at 90, which leaves a
    // gap of 20.
    Frame(back, {0.5f, 0.0f}, {0.5f, 0.0f}, {-80.0f, 20.0f}, {80.0f, 70.0f});
    back.AddComponent<engine::Image>();
    panel.BackButton = &back.AddComponent<engine::Button>();
    GameObject& label = PrefabParts::Child(back, TextConstants::LabelName);
    PrefabParts::Stretch(label);
    AddText(label, engine::TextAlignmentOptions::Center).SetText(std::string(TextConstants::ReplyPanelBackLabel));

    panel.RowTemplate = &BuildReplyRow(Templates(root));
    return root;
}

GameObject& ReplyPanelPrefabs::BuildMessagePanel()
{
    GameObject& root = PrefabParts::Root(TextConstants::MessagePanelPrefabName, {700.0f, 560.0f});
    auto& panel = root.AddComponent<MessagePanel>();

    GameObject& picture = PrefabParts::Child(root, TextConstants::MessagePictureName);
    // A square of 200, 20 in from the left and top edges.
    Frame(picture, {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -220.0f}, {220.0f, -20.0f});
    panel.Picture = &picture.AddComponent<engine::RawImage>();
    panel.Picture->SetRaycastTarget(false);
    // Hides the object, not just the image component, so showing the picture means activating its
    // object. The page text does not move into the free space.
    picture.SetActive(false);

    GameObject& pageText = PrefabParts::Child(root, TextConstants::MessagePageTextName);
    // Starts 20 to the right of the picture and has the same top and bottom; in a panel 700 wide
    // it is 440 wide.
    Frame(pageText, {0.0f, 1.0f}, {1.0f, 1.0f}, {240.0f, -220.0f}, {-20.0f, -20.0f});
    panel.PageText = &AddText(pageText, engine::TextAlignmentOptions::TopLeft);

    // The top inset of 240 clears the picture and text, which end 220 below the top. The view is
    // 300 high, ten option rows of 30.
    panel.Content = &AddScrollView(root, {20.0f, 20.0f}, {-20.0f, -240.0f});
    panel.OptionRowTemplate = &BuildOptionRow(Templates(root));
    return root;
}

} // namespace ui
