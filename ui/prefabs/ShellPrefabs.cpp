/*
 * Builds the prefabs for the dialog, the notice, the timed bar, the countdown, the loading status
 * and the text row. Each function creates a root, adds the behaviour to it, builds the visual
 * children and stores their addresses in the behaviour's fields. The fields point into the
 * prefab's own tree and own nothing. Text and button pieces come from the local helpers, which set
 * their own font sizes and colours; rectangles come from PrefabParts. Parts that start hidden are
 * switched off here, at the level where they are later to be shown.
 */
#include "ui/prefabs/ShellPrefabs.h"

#include "ui/prefabs/PrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CountdownText.h"
#include "ui/widgets/DialogButtonView.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/panels/LoadingStatusView.h"
#include "ui/panels/NoticePopup.h"
#include "ui/widgets/TextBlockRow.h"
#include "ui/TextConstantsUi.h"
#include "ui/panels/TimedFillBar.h"

#include <string>

namespace ui {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Leaves the text empty and its colour at the default; callers that need fixed words set them on
// the returned text.
engine::Text& AddText(GameObject& object, float fontSize, engine::TextAlignmentOptions alignment)
{
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    // Labels do not stop the pointer: clicks reach the widget behind them.
    text.SetRaycastTarget(false);
    return text;
}

// Carries two references to components that belong to the prefab, so a copy of this pair refers to
// the same image and label.
struct FillWithLabel {
    engine::Image& fill;
    engine::Text& label;
};

// An empty fill image and a centred label over it, both filling the root.
FillWithLabel AddFillWithLabel(GameObject& root, engine::Image::FillMethod method, std::string_view fillName,
    std::string_view labelName, float fontSize)
{
    GameObject& fillObject = PrefabParts::Child(root, fillName);
    PrefabParts::Stretch(fillObject);
    auto& fill = fillObject.AddComponent<engine::Image>();
    // The fill method and amount take effect only on an image of the filled type.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(method);
    fill.SetFillAmount(0.0f);
    fill.SetRaycastTarget(false);

    // Created after the fill so that it is drawn on top of it.
    GameObject& labelObject = PrefabParts::Child(root, labelName);
    PrefabParts::Stretch(labelObject);
    return {fill, AddText(labelObject, fontSize, engine::TextAlignmentOptions::Center)};
}

// A button with a centred label; returns the label.
// Dark frames under the light texts.
constexpr engine::Color kFrameColour {0.12f, 0.13f, 0.18f, 0.95f};

// The button itself is not returned, so a caller that needs it asks the object for the component,
// as the notice does for its close button. The image supplies the area that takes the pointer.
engine::Text& AddButton(GameObject& object, float fontSize)
{
    object.AddComponent<engine::Image>().SetColor(PrefabParts::ButtonColour);
    object.AddComponent<engine::Button>();
    GameObject& label = PrefabParts::Child(object, TextConstants::LabelName);
    PrefabParts::Stretch(label);
    return AddText(label, fontSize, engine::TextAlignmentOptions::Center);
}

constexpr engine::Color kBackdropColor {0.0f, 0.0f, 0.0f, 0.5f};
constexpr Vector2 kDialogSize {640.0f, 320.0f};
constexpr Vector2 kNoticeSize {600.0f, 100.0f};

} // namespace

GameObject& ShellPrefabs::BuildDialogWindow()
{
    GameObject& root = PrefabParts::BareRoot(TextConstants::DialogPrefabName);
    // With a canvas of its own the window is sorted apart from other canvases; the raycaster added
    // below is what lets this canvas receive the pointer.
    root.AddComponent<engine::Canvas>().SetSortingOrder(DialogSortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::GraphicRaycaster>();
    auto& window = root.AddComponent<ui::DialogWindow>();

    // Made before the frame, so the frame is drawn over it and its buttons get the pointer first.
    GameObject& backdrop = PrefabParts::Child(root, TextConstants::DialogBackdropName);
    PrefabParts::Stretch(backdrop);
    backdrop.AddComponent<engine::Image>().SetColor(kBackdropColor);

    GameObject& frame = PrefabParts::Element(root, TextConstants::DialogFrameName, {0.5f, 0.5f}, kDialogSize);
    frame.AddComponent<engine::Image>().SetColor(kFrameColour);

    GameObject& message = PrefabParts::Child(frame, TextConstants::DialogMessageName);
    RectTransform& messageRect = PrefabParts::Stretch(message, 20.0f);
    // Raises only the bottom edge from 20 to 100 and keeps the other insets. In a frame of 640 by
    // 320 the message is 600 by 200.
    messageRect.SetOffsetMin({20.0f, 100.0f});
    window.MessageText = &AddText(message, 24.0f, engine::TextAlignmentOptions::Center);

    GameObject& buttons = PrefabParts::Child(frame, TextConstants::DialogButtonsName);
    RectTransform& buttonsRect = PrefabParts::RectOf(buttons);
    buttonsRect.SetAnchorMin({0.0f, 0.0f});
    buttonsRect.SetAnchorMax({1.0f, 0.0f});
    buttonsRect.SetPivot({0.5f, 0.0f});
    // The anchors span the frame's bottom edge, so -40 leaves 20 free on both sides. The strip
    // runs from 20 to 80 above the bottom, 20 short of the message; raising its height means
    // raising the message's bottom inset too.
    buttonsRect.SetSizeDelta({-40.0f, 60.0f});
    buttonsRect.SetAnchoredPosition({0.0f, 20.0f});
    auto& layout = buttons.AddComponent<engine::HorizontalLayoutGroup>();
    // At the template's width of 160, three buttons with two gaps need 500 of the strip's 600;
    // four would need 670.
    layout.SetSpacing(10.0f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    window.ButtonContainer = &buttons.transform();

    GameObject& templates = PrefabParts::Child(root, TextConstants::DialogTemplatesName);
    // The template stays out of sight through its holder, while its own active flag is left on.
    templates.SetActive(false);
    GameObject& buttonTemplate
        = PrefabParts::Element(templates, TextConstants::DialogButtonTemplateName, {0.5f, 0.5f}, {160.0f, 60.0f});
    auto& view = buttonTemplate.AddComponent<DialogButtonView>();
    view.LabelText = &AddButton(buttonTemplate, 22.0f);
    window.ButtonTemplate = &view;
    return root;
}

GameObject& ShellPrefabs::BuildNoticePopup()
{
    GameObject& root = PrefabParts::BareRoot(TextConstants::NoticePrefabName);
    // The pivot is on the top edge as well, so the notice hangs 20 below its parent's top.
    PrefabParts::Place(root, {0.5f, 1.0f}, kNoticeSize, {0.0f, -20.0f});
    auto& popup = root.AddComponent<ui::NoticePopup>();

    GameObject& frame = PrefabParts::Element(root, TextConstants::NoticeFrameName, {0.5f, 1.0f}, kNoticeSize);
    frame.AddComponent<engine::Image>().SetColor(kFrameColour);
    // The message and the close button are children of this frame, so they follow it when it is
    // moved or resized.
    popup.Frame = &PrefabParts::RectOf(frame);

    GameObject& message = PrefabParts::Child(frame, TextConstants::NoticeMessageName);
    RectTransform& messageRect = PrefabParts::Stretch(message, 10.0f);
    // Widens only the right inset, from 10 to 60. The close button covers 10 to 50 from that edge,
    // so the text stays 10 clear of it.
    messageRect.SetOffsetMax({-60.0f, -10.0f});
    popup.MessageText = &AddText(message, 22.0f, engine::TextAlignmentOptions::Top);

    GameObject& close = PrefabParts::Element(
        frame, TextConstants::NoticeCloseName, {1.0f, 1.0f}, {40.0f, 40.0f}, {-10.0f, -10.0f});
    AddButton(close, 22.0f).SetText(std::string(TextConstants::NoticeCloseLabel));
    // AddButton returns the label, so the button it added is fetched from the object.
    popup.CloseButton = close.GetComponent<engine::Button>();

    popup.CoroutineHost = &popup;
    // Switches off the root itself, so an instance stays hidden until its root is activated.
    root.SetActive(false);
    return root;
}

GameObject& ShellPrefabs::BuildTimedFillBar()
{
    GameObject& root = PrefabParts::BareRoot(TextConstants::FillBarPrefabName);
    // The bottom edge is 80 above the parent's bottom. The loading status line covers 40 to 80, so
    // under parents of the same rectangle the two touch without overlapping.
    PrefabParts::Place(root, {0.5f, 0.0f}, {600.0f, 60.0f}, {0.0f, 80.0f});
    auto& bar = root.AddComponent<ui::TimedFillBar>();
    const FillWithLabel parts = AddFillWithLabel(root, engine::Image::FillMethod::Horizontal,
        TextConstants::FillBarFillName, TextConstants::FillBarCaptionName, 22.0f);
    // The pair is const, but its members are references, so the addresses are still pointers to
    // non-const components.
    bar.Fill = &parts.fill;
    bar.Caption = &parts.label;
    return root;
}

GameObject& ShellPrefabs::BuildCountdownText()
{
    GameObject& root = PrefabParts::BareRoot(TextConstants::CountdownPrefabName);
    PrefabParts::Place(root, {0.5f, 0.5f}, {80.0f, 80.0f});
    auto& countdown = root.AddComponent<ui::CountdownText>();
    // Shares its build with the timed bar; the radial method makes the fill sweep round the centre
    // of the 80 by 80 square.
    const FillWithLabel parts = AddFillWithLabel(root, engine::Image::FillMethod::Radial360,
        TextConstants::CountdownFillName, TextConstants::LabelName, 32.0f);
    countdown.FillImage = &parts.fill;
    countdown.Label = &parts.label;
    return root;
}

GameObject& ShellPrefabs::BuildLoadingStatusView()
{
    GameObject& root = PrefabParts::OverlayRoot(TextConstants::LoadingPrefabName);
    auto& view = root.AddComponent<ui::LoadingStatusView>();

    GameObject& status = PrefabParts::Element(
        root, TextConstants::LoadingStatusName, {0.5f, 0.0f}, {700.0f, 40.0f}, {0.0f, 40.0f});
    // Only the line is hidden. The root with the behaviour stays active, so the behaviour can
    // switch the line on.
    status.SetActive(false);
    view.StatusObject = &status;
    view.StatusLabel = &AddText(status, 22.0f, engine::TextAlignmentOptions::Center);
    return root;
}

GameObject& ShellPrefabs::BuildTextBlockRow()
{
    GameObject& root = PrefabParts::BareRoot(TextConstants::TextRowPrefabName);
    // The starting height is the padding alone, as there is no text yet. The body stretches with
    // the row, so setting the row's height is enough to resize both.
    PrefabParts::TopStrip(root, ui::TextBlockRow::DefaultPadding);
    auto& row = root.AddComponent<ui::TextBlockRow>();

    GameObject& body = PrefabParts::Child(root, TextConstants::TextRowBodyName);
    PrefabParts::Stretch(body);
    row.Body = &AddText(body, 22.0f, engine::TextAlignmentOptions::TopLeft);
    return root;
}

} // namespace ui
