#include "engine/ui/ImmediateGui.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kLeftButton = 0;
// A toggle's box: a square of the button's height less this on each side.
constexpr float kToggleInset = 5.0f;

void Place(RectTransform& rect, const Rect& panelRect)
{
    // Panel space runs down from the canvas's top-left corner.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(panelRect.size());
    rect.SetAnchoredPosition({panelRect.x, -panelRect.y});
}

} // namespace

ImmediateGui& ImmediateGui::Create(std::string name, int sortingOrder)
{
    GameObject& object = CreateUIObject(std::move(name), nullptr);
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    object.AddComponent<GraphicRaycaster>();
    return object.AddComponent<ImmediateGui>();
}

Vector2 ImmediateGui::ToScreen(Vector2 panelPoint)
{
    return {panelPoint.x, static_cast<float>(Screen::height()) - panelPoint.y};
}

void ImmediateGui::LateUpdate()
{
    BeginFrame();
    OnGUI.Raise(*this);
    EndFrame();
}

void ImmediateGui::OnDisable()
{
    m_frame->held = kNone;
    for (Element& element : m_frame->elements)
        if (element.object)
            element.object->SetActive(false);
}

void ImmediateGui::BeginFrame()
{
    FrameState& frame = *m_frame;
    frame.used = 0;
    frame.nextId = 0;
    frame.described.clear();
    frame.areas.assign(1, Area {Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), 0.0f, 0.0f});
    const Vector3 mouse = Input::mousePosition();
    frame.pointer = {mouse.x, static_cast<float>(Screen::height()) - mouse.y};
}

void ImmediateGui::EndFrame()
{
    FrameState& frame = *m_frame;
    if (frame.areas.size() != 1)
        Debug::LogError("ImmediateGui: an area was left open in this frame");
    for (std::size_t i = frame.used; i < frame.elements.size(); ++i)
        if (frame.elements[i].object)
            frame.elements[i].object->SetActive(false);
    if (!Input::GetMouseButton(kLeftButton) || frame.held >= frame.nextId)
        frame.held = kNone;
}

void ImmediateGui::BeginArea(Rect rect)
{
    GuiControl control {GuiControlKind::Area, rect, {}, 0.0f};
    m_frame->described.push_back(control);
    Draw(rect, &style.boxColour, {}, TextAlignmentOptions::TopLeft);
    m_frame->areas.push_back(Area {rect, rect.y + style.padding, style.padding});
}

void ImmediateGui::EndArea()
{
    if (m_frame->areas.size() <= 1) {
        Debug::LogError("ImmediateGui: EndArea without an open area");
        return;
    }
    m_frame->areas.pop_back();
}

Rect ImmediateGui::Next(float height)
{
    Area& area = m_frame->areas.back();
    const Rect rect(area.rect.x + area.padding, area.cursor, std::max(0.0f, area.rect.width - 2.0f * area.padding), height);
    area.cursor += height + style.spacing;
    return rect;
}

bool ImmediateGui::Hover(int id, const Rect& rect)
{
    const bool over = rect.Contains(m_frame->pointer);
    if (over && Input::GetMouseButtonDown(kLeftButton))
        m_frame->held = id;
    return over;
}

void ImmediateGui::Label(std::string_view text)
{
    const Rect rect = Next(style.labelHeight);
    m_frame->described.push_back({GuiControlKind::Label, rect, std::string(text), 0.0f});
    Draw(rect, nullptr, text, TextAlignmentOptions::Left);
}

bool ImmediateGui::Button(std::string_view text)
{
    const int id = m_frame->nextId++;
    const Rect rect = Next(style.buttonHeight);
    const bool over = Hover(id, rect);
    const bool held = m_frame->held == id;
    const bool pressed = held && over && Input::GetMouseButtonUp(kLeftButton);
    const Color& colour = held && over ? style.pressedColour : over ? style.hoverColour : style.controlColour;
    m_frame->described.push_back({GuiControlKind::Button, rect, std::string(text), 0.0f});
    Draw(rect, &colour, text, TextAlignmentOptions::Center);
    return pressed;
}

bool ImmediateGui::Toggle(bool value, std::string_view text)
{
    const int id = m_frame->nextId++;
    const Rect rect = Next(style.buttonHeight);
    const bool over = Hover(id, rect);
    if (m_frame->held == id && over && Input::GetMouseButtonUp(kLeftButton))
        value = !value;
    m_frame->described.push_back({GuiControlKind::Toggle, rect, std::string(text), value ? 1.0f : 0.0f});
    // The box at the left, the text beside it.
    const float side = std::max(0.0f, rect.height - 2.0f * kToggleInset);
    const Rect box(rect.x + kToggleInset, rect.y + kToggleInset, side, side);
    const Rect label(box.xMax() + kToggleInset, rect.y, std::max(0.0f, rect.xMax() - box.xMax() - kToggleInset), rect.height);
    Draw(box, value ? &style.onColour : over ? &style.hoverColour : &style.controlColour, {}, TextAlignmentOptions::Left);
    Draw(label, nullptr, text, TextAlignmentOptions::Left);
    return value;
}

float ImmediateGui::HorizontalSlider(float value, float low, float high)
{
    const int id = m_frame->nextId++;
    const Rect rect = Next(style.sliderHeight);
    Hover(id, rect);
    const float least = std::min(low, high);
    const float most = std::max(low, high);
    const float travel = std::max(0.0f, rect.width - style.thumbWidth);
    if (m_frame->held == id && Input::GetMouseButton(kLeftButton) && travel > 0.0f) {
        const float t = Mathf::Clamp01((m_frame->pointer.x - rect.x - style.thumbWidth * 0.5f) / travel);
        value = low + (high - low) * t;
    }
    value = Mathf::Clamp(value, least, most);
    m_frame->described.push_back({GuiControlKind::Slider, rect, {}, value});
    const float t = high == low ? 0.0f : (value - low) / (high - low);
    const Rect track(rect.x, rect.y + rect.height * 0.35f, rect.width, rect.height * 0.3f);
    const Rect thumb(rect.x + travel * t, rect.y, std::min(style.thumbWidth, rect.width), rect.height);
    Draw(track, &style.controlColour, {}, TextAlignmentOptions::Left);
    Draw(thumb, m_frame->held == id ? &style.onColour : &style.hoverColour, {}, TextAlignmentOptions::Left);
    return value;
}

ImmediateGui::Element& ImmediateGui::Take()
{
    FrameState& frame = *m_frame;
    if (frame.used < frame.elements.size() && frame.elements[frame.used].object)
        return frame.elements[frame.used++];
    GameObject& object = CreateUIObject("Control", &transform());
    Image& image = object.AddComponent<Image>();
    GameObject& label = CreateUIObject("Text", &object.transform());
    auto& labelRect = static_cast<RectTransform&>(label.transform());
    labelRect.SetAnchorMin(Vector2::zero());
    labelRect.SetAnchorMax(Vector2::one());
    labelRect.SetOffsetMin({style.spacing, 0.0f});
    labelRect.SetOffsetMax({-style.spacing, 0.0f});
    Text& text = label.AddComponent<Text>();
    text.SetRaycastTarget(false);
    text.SetEnableWordWrapping(false);
    text.SetOverflowMode(TextOverflowModes::Ellipsis);
    Element element {object, image, text};
    if (frame.used < frame.elements.size())
        frame.elements[frame.used] = element;
    else
        frame.elements.push_back(element);
    return frame.elements[frame.used++];
}

ImmediateGui::Element& ImmediateGui::Draw(
    const Rect& rect, const Color* background, std::string_view text, TextAlignmentOptions alignment)
{
    Element& element = Take();
    element.object->SetActive(true);
    Place(static_cast<RectTransform&>(element.object->transform()), rect);
    element.image->SetEnabled(background != nullptr);
    if (background)
        element.image->SetColor(*background);
    const bool withText = !text.empty();
    element.text->gameObject().SetActive(withText);
    if (withText) {
        if (element.text->text() != text)
            element.text->SetText(std::string(text));
        element.text->SetFontSize(style.fontSize);
        element.text->SetColor(style.textColour);
        element.text->SetAlignment(alignment);
    }
    return element;
}

} // namespace engine
