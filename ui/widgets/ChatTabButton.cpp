/*
 * Builds chat tabs and sets their label, width and colours. SetLabel shortens the text by the
 * TabLabel rule, sizes the layout element from the result and passes it to SetText, which changes
 * only the label. Setters skip references that are empty, so a partly wired tab still works with
 * the parts it has.
 */
#include "ui/widgets/ChatTabButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/text/Utf8Text.h"
#include "net/TextConstantsNet.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsChatPanels.h"

#include <algorithm>

namespace ui {

namespace {

constexpr engine::Vector2 kTabSize {120.0f, 40.0f};
constexpr float kWidthPerCharacter = 9.0f;
constexpr float kWidthMargin = 24.0f;

} // namespace

std::string TabLabel::Shown(std::string_view text)
{
    using foundation::Utf8Text;
    if (text.empty())
        return std::string(TextConstants::ListText);
    if (Utf8Text::Length(text) <= MaxCharacters)
        return std::string(text);
    // A label of 20 characters keeps 13 and gains the suffix; one of exactly 14 was returned whole
    // above.
    std::string shown(Utf8Text::Left(text, MaxCharacters - 1));
    shown += TextConstants::TextSuffix;
    return shown;
}

float TabLabel::Width(std::string_view shown)
{
    // Ten characters give 9 * 10 + 24 = 114; five give 69, which the clamp raises to 72.
    const float width = kWidthPerCharacter * static_cast<float>(foundation::Utf8Text::Length(shown)) + kWidthMargin;
    return std::clamp(width, MinWidth, MaxWidth);
}

engine::GameObject& ChatTabButton::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::BareRoot(TextConstants::ChatTabName);
    PrefabParts::Place(root, {0.0f, 0.5f}, kTabSize);
    auto& tab = root.AddComponent<ChatTabButton>();
    auto& image = root.AddComponent<engine::Image>();
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    tab.Button = &button;
    tab.Background = &image;
    tab.Layout = &root.AddComponent<engine::LayoutElement>();
    engine::Text& label = PrefabParts::Label(root, {});
    label.gameObject().SetName(std::string(TextConstants::ChatTabLabelName));
    tab.Label = &label;
    tab.LabelGraphic = &label;
    // Comes after the wiring, because SetSelected skips empty references and would colour nothing
    // if called earlier.
    tab.SetSelected(false);
    return root;
}

void ChatTabButton::SetLabel(std::string_view text)
{
    const std::string shown = TabLabel::Shown(text);
    if (Layout)
        Layout->SetPreferredWidth(TabLabel::Width(shown));
    SetText(shown);
}

void ChatTabButton::SetText(std::string_view text)
{
    if (!Label)
        return;
    Label->SetRichText(false);
    Label->SetText(text.empty() ? std::string(TextConstants::ListText) : std::string(text));
}

void ChatTabButton::SetSelected(bool on)
{
    if (Background)
        Background->SetColor(on ? SelectedBackground : NormalBackground);
    if (LabelGraphic)
        LabelGraphic->SetColor(on ? SelectedLabel : NormalLabel);
}

const std::string& ChatTabButton::Shown() const
{
    // Static because the method returns a reference, which must stay valid after the call when
    // there is no label.
    static const std::string none;
    return Label ? Label->text() : none;
}

} // namespace ui
