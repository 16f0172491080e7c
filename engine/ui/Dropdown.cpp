/*
 * Keeps a chosen index in step with a list of options and with the caption, image and placeholder
 * that show it. Changes to the list or to a shown part end in RefreshShownValue, which corrects
 * the index silently; only Set can raise onValueChanged. Clicks, Submit and Cancel change just the
 * expanded flag.
 */
#include "engine/ui/Dropdown.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

// With three options, 7 becomes 2 and -4 becomes 0, or -1 when there is a placeholder. The empty
// list is handled apart because its upper bound, count - 1, would be -1.
int Dropdown::Clamp(int value) const
{
    const int count = static_cast<int>(m_options.size());
    const int lowest = m_placeholder ? -1 : 0;
    if (count == 0)
        return m_placeholder && value < 0 ? -1 : 0;
    return Mathf::Clamp(value, lowest, count - 1);
}

void Dropdown::Set(int value, bool notify)
{
    // With no options there is nothing to choose; the value stays where the list left it.
    if (m_options.empty())
        return;
    const int clamped = Clamp(value);
    if (clamped == m_value)
        return;
    m_value = clamped;
    // The caption is updated before listeners run, so they see the new value already shown.
    RefreshShownValue();
    if (notify)
        onValueChanged.Invoke(m_value);
}

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    m_options = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    for (const auto& text : options)
        m_options.emplace_back(text);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& options)
{
    for (const auto& image : options)
        m_options.emplace_back(std::string(), image);
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    m_options.clear();
    // With a placeholder, options added later leave nothing chosen; without one, the first option
    // added becomes the shown choice.
    m_value = m_placeholder ? -1 : 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    if (!m_options.empty())
        m_value = Clamp(m_value);
    const int count = static_cast<int>(m_options.size());
    const bool chosen = m_value >= 0 && m_value < count;
    // Stays empty when nothing is chosen, which clears the old text and sprite from the caption
    // below.
    OptionData shown;
    if (chosen)
        shown = m_options[static_cast<size_t>(m_value)];
    if (Text* caption = m_captionText.get())
        caption->SetText(shown.text);
    if (Image* image = m_captionImage.get()) {
        image->SetSprite(shown.image);
        // An option without a sprite hides the caption image instead of leaving an empty one
        // enabled.
        image->SetEnabled(shown.image != nullptr);
    }
    if (Graphic* placeholder = m_placeholder.get())
        placeholder->SetEnabled(!chosen);
}

void Dropdown::SetCaptionText(Text* text)
{
    m_captionText = Ref<Text>(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image)
{
    m_captionImage = Ref<Image>(image);
    RefreshShownValue();
}

void Dropdown::SetPlaceholder(Graphic* placeholder)
{
    m_placeholder = Ref<Graphic>(placeholder);
    RefreshShownValue();
}

void Dropdown::Show()
{
    if (IsInteractable())
        m_expanded = true;
}

void Dropdown::Hide() { m_expanded = false; }

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    // Closing skips the interactable check that Show makes, so a dropdown disabled while open can
    // still be closed.
    if (m_expanded)
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    RefreshShownValue();
}

} // namespace engine
