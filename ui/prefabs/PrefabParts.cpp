/*
 * Builds the small interface pieces that larger prefabs are put together from, each function
 * adding objects and components to a tree and returning a reference into it. The path is the same
 * for most parts: an object is created, its rectangle is set through RectOf, then an image, a
 * widget or a text is added. The objects own their components, so a returned reference is good
 * only while its object exists. Nothing is kept between calls. RectOf relies on the object having
 * a RectTransform, which is why roots get theirs before any placement.
 */
#include "ui/prefabs/PrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/TextConstantsSettings.h"

#include <string>

namespace ui {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kPanelColour {0.1f, 0.1f, 0.15f, 0.9f};
constexpr engine::Color kTrackColour {0.3f, 0.3f, 0.35f, 1.0f};
constexpr Vector2 kSwitchSize {32.0f, 32.0f};
constexpr float kHandleWidth = 16.0f;

// Adds the image to the object itself, not to a child. Its pointer handling is left at the default
// here, so callers that only decorate switch it off on the returned image.
engine::Image& Background(GameObject& object, engine::Color colour = engine::Color::white())
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(colour);
    return image;
}

engine::Text& NewText(GameObject& object, std::string_view text)
{
    auto& label = object.AddComponent<engine::Text>();
    // Copies the view into a string of its own; a default-constructed view, as TextAt passes,
    // gives an empty text.
    label.SetText(std::string(text));
    label.SetFontSize(PrefabParts::FontSize);
    label.SetRaycastTarget(false);
    return label;
}

// The widget on the object, over a background image that shows its state and takes the pointer.
template <typename Widget> Widget& AddWidget(GameObject& object, engine::Color colour = engine::Color::white())
{
    // The image comes first because the widget is then given its address as target graphic.
    engine::Image& background = Background(object, colour);
    auto& widget = object.AddComponent<Widget>();
    widget.SetTargetGraphic(&background);
    return widget;
}

// A dark label over a light widget.
engine::Text& WidgetLabel(GameObject& object, std::string_view text)
{
    engine::Text& label = PrefabParts::Label(object, text);
    label.SetColor(engine::Color::black());
    return label;
}

} // namespace

GameObject& PrefabParts::BareRoot(std::string_view name)
{
    GameObject& root = GameObject::CreatePrefab(std::string(name));
    // Must come before any call that places the root: RectOf casts the object's transform to a
    // RectTransform without a check.
    root.AddComponent<RectTransform>();
    root.SetLayer(engine::kUILayer);
    return root;
}

// Adds the panel image on the root itself, so children added later share its object tree and are
// placed relative to the panel's rectangle.
GameObject& PrefabParts::Root(std::string_view name, Vector2 size)
{
    GameObject& root = BareRoot(name);
    Place(root, {0.5f, 0.5f}, size);
    Background(root, kPanelColour);
    return root;
}

GameObject& PrefabParts::OverlayRoot(std::string_view name)
{
    GameObject& root = BareRoot(name);
    Stretch(root);
    return root;
}

GameObject& PrefabParts::Child(GameObject& parent, std::string_view name)
{
    return engine::CreateUIObject(std::string(name), &parent.transform());
}

GameObject& PrefabParts::Element(
    GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset)
{
    GameObject& object = Child(parent, name);
    Place(object, anchor, size, offset);
    return object;
}

// With both anchors on one point, the size delta is the size itself. The pivot on the same
// fraction keeps the element inside the parent at zero offset: anchor {1, 1}, size {40, 40} and
// offset {-10, -10} put the top right corner 10 in from the parent's right and top edges.
RectTransform& PrefabParts::Place(GameObject& object, Vector2 anchor, Vector2 size, Vector2 offset)
{
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

// With the anchors on opposite corners, the size delta is the difference from the parent's size.
// An inset of 20 gives -40 on both axes, so a 640 by 320 parent leaves 600 by 280. The pivot is
// not set here, and the margins are equal only while it is at the centre.
RectTransform& PrefabParts::Stretch(GameObject& object, float inset)
{
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

RectTransform& PrefabParts::TopStrip(GameObject& object, float height)
{
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // With the pivot on the top edge, a later change of height moves the bottom edge and leaves
    // the top in place.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// The cast is unchecked, so the object must already have a RectTransform; on a plain transform the
// behaviour is undefined.
RectTransform& PrefabParts::RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

engine::Text& PrefabParts::Label(GameObject& parent, std::string_view text)
{
    GameObject& object = Child(parent, TextConstants::PartLabelName);
    Stretch(object);
    engine::Text& label = NewText(object, text);
    label.SetAlignment(engine::TextAlignmentOptions::Center);
    return label;
}

engine::Text& PrefabParts::TextAt(
    GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset)
{
    return NewText(Element(parent, name, anchor, size, offset), {});
}

engine::Button& PrefabParts::Button(
    GameObject& parent, std::string_view name, std::string_view label, Vector2 anchor, Vector2 size, Vector2 offset)
{
    GameObject& object = Element(parent, name, anchor, size, offset);
    auto& button = AddWidget<engine::Button>(object);
    // The label is a child that fills the button, so it follows the button's size. Its reference
    // is dropped; a caller that needs the text has to find it in the tree.
    WidgetLabel(object, label);
    return button;
}

engine::Toggle& PrefabParts::Switch(
    GameObject& parent, std::string_view name, std::string_view label, Vector2 anchor, Vector2 offset)
{
    GameObject& object = Element(parent, name, anchor, kSwitchSize, offset);
    auto& toggle = AddWidget<engine::Toggle>(object);
    // The mark is 0.6 of the box, 19.2 by 19.2 in a box of 32, centred in it.
    GameObject& check = Element(object, TextConstants::PartCheckName, {0.5f, 0.5f}, kSwitchSize * 0.6f);
    engine::Image& mark = Background(check, engine::Color::green());
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    // The caption sits outside the box, so that only the box takes the click.
    GameObject& caption = Element(
        object, TextConstants::PartLabelName, {0.0f, 0.5f}, {300.0f, kSwitchSize.y}, {kSwitchSize.x + 10.0f, 0.0f});
    // The caption starts 42 from the box's left edge, which is 10 past its right edge, and is 300
    // wide whatever the text's length.
    NewText(caption, label);
    return toggle;
}

engine::Slider& PrefabParts::Slider(
    GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset)
{
    GameObject& object = Element(parent, name, anchor, size, offset);
    auto& slider = AddWidget<engine::Slider>(object, kTrackColour);
    // The fill area and the handle's parent are the track: they span the slider's rectangle.
    GameObject& area = Child(object, TextConstants::PartFillAreaName);
    // The fill and the handle are children of this area, so their anchors are fractions of the
    // slider's full rectangle.
    Stretch(area);
    GameObject& fill = Child(area, TextConstants::PartFillName);
    Background(fill, engine::Color::green()).SetRaycastTarget(false);
    GameObject& handle = Child(area, TextConstants::PartHandleName);
    // A height delta of 0 adds nothing to the span of the handle's anchors, so its height comes
    // from them alone.
    RectOf(handle).SetSizeDelta({kHandleWidth, 0.0f});
    Background(handle).SetRaycastTarget(false);
    slider.SetFillRect(&RectOf(fill));
    slider.SetHandleRect(&RectOf(handle));
    return slider;
}

GameObject& PrefabParts::Picture(
    GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset)
{
    GameObject& object = Element(parent, name, anchor, size, offset);
    // Returns the object and not the image, so a caller reaches the image through GetComponent.
    Background(object).SetRaycastTarget(false);
    return object;
}

engine::Dropdown& PrefabParts::Dropdown(
    GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset)
{
    GameObject& object = Element(parent, name, anchor, size, offset);
    auto& dropdown = AddWidget<engine::Dropdown>(object);
    // The caption starts empty, black on the white background.
    dropdown.SetCaptionText(&WidgetLabel(object, {}));
    return dropdown;
}

engine::InputField& PrefabParts::Field(
    GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset)
{
    GameObject& object = Element(parent, name, anchor, size, offset);
    auto& field = AddWidget<engine::InputField>(object);
    engine::Text& text = WidgetLabel(object, {});
    // Replaces the centring that Label sets, so that the text starts at the left edge.
    text.SetAlignment(engine::TextAlignmentOptions::Left);
    field.SetTextComponent(&text);
    return field;
}

} // namespace ui
