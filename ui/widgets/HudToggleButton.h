#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
} // namespace engine

namespace ui {

// A two-state image button of the world interface: each click (or Toggle from code) flips the
// state, swaps the sprite and raises Toggled. Separately it can be disabled, which stops clicks
// and tints the image red. The engine Button sits on the same object. Main thread only.
class HudToggleButton : public engine::Behaviour {
public:
    HudToggleButton() = default;

    // A new object under the parent with an Image, a Button and a HudToggleButton wired to them.
    static HudToggleButton& Create(engine::Transform& parent);

    // Raised with the new state.
    engine::Event<bool> Toggled;
    engine::Ref<engine::Image> Image;
    std::shared_ptr<engine::Sprite> OnSprite;
    std::shared_ptr<engine::Sprite> OffSprite;

    bool IsOn() const { return m_isOn; }
    // The image's colour as it was at Start (or at the first SetButtonEnabled before that).
    engine::Color NormalColour() const { return m_normalColour; }

    // Listens to the Button's clicks and keeps the image's colour.
    void Start() override;
    // Flips the state, shows the state's sprite and raises Toggled.
    void Toggle();
    // Enables or disables the Button (a disabled one takes no clicks) and shows the normal colour
    // or red. The state and the sprite stay. Named apart from Behaviour::SetEnabled, which would
    // switch this behaviour itself.
    void SetButtonEnabled(bool enabled);

private:
    void KeepNormalColour();

    engine::Transient<bool> m_isOn;
    engine::Transient<bool> m_colourKept;
    engine::Color m_normalColour = engine::Color::white();
};

} // namespace ui
