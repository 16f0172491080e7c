/*
 * Keeps two independent things on one button: an on/off state and an enabled/disabled look. Start
 * routes the Button's clicks to Toggle, which flips the state, swaps the sprite and then tells the
 * listeners. The disabled look replaces the image's colour, so the original colour has to be
 * stored before the first tint.
 */
#include "ui/widgets/HudToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "ui/TextConstantsPanels.h"

#include <string>

namespace ui {


HudToggleButton& HudToggleButton::Create(engine::Transform& parent)
{
    engine::GameObject& object = engine::CreateUIObject(std::string(TextConstants::HudToggleName), &parent);
    auto& image = object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>().SetTargetGraphic(&image);
    auto& toggle = object.AddComponent<HudToggleButton>();
    toggle.Image = &image;
    return toggle;
}

void HudToggleButton::Start()
{
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([this] { Toggle(); });
    else
        engine::Debug::LogError(TextConstants::HudToggleButtonMissing);
    KeepNormalColour();
}

void HudToggleButton::KeepNormalColour()
{
    // The first call that finds an image decides the colour. A later read could pick up the red of
    // a disabled button and keep it as normal.
    if (m_colourKept || !Image)
        return;
    m_normalColour = Image->color();
    m_colourKept = true;
}

void HudToggleButton::Toggle()
{
    m_isOn = !m_isOn;
    if (Image)
        Image->SetSprite(m_isOn ? OnSprite : OffSprite);
    // Raised last, so listeners already see the new state and sprite.
    Toggled.Raise(m_isOn);
}

void HudToggleButton::SetButtonEnabled(bool enabled)
{
    // This may run before Start, so the colour is stored here before the tint below overwrites it.
    KeepNormalColour();
    if (auto* button = GetComponent<engine::Button>())
        button->SetEnabled(enabled);
    if (Image)
        Image->SetColor(enabled ? m_normalColour : engine::Color::red());
}

} // namespace ui
