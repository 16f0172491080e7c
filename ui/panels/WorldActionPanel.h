#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "ui/model/WorldActionTarget.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace ui {

class ScreenSwitcher;

// The popup that the world controller opens on a world object close to the avatar: the object's
// name and one action button, which reports the object's key through Confirmed and closes the
// popup. A details button adds a second section. The popup closes on a mouse press outside its
// rectangle and on every screen change. Main thread only.
class WorldActionPanel : public engine::Behaviour {
public:
    WorldActionPanel() = default;

    // Raised with the target's key when the action button is pressed.
    engine::Event<const std::string&> Confirmed;

    // The area that counts as inside the popup.
    engine::Ref<engine::RectTransform> PanelRect;
    engine::Ref<engine::GameObject> FirstSection;
    engine::Ref<engine::GameObject> SecondSection;
    engine::Ref<engine::Button> DetailsButton;
    engine::Ref<engine::Button> ActionButton;
    engine::Ref<engine::Text> Caption;

    // WorldActionPanel on an inactive root, which is its own panel rectangle: the first section
    // holds the caption, the details and the action buttons, the second one a text.
    static engine::GameObject& CreatePrefab();

    // Subscribes to the switcher's screen changes (which outlive the panel), wires the details
    // button and hides the popup.
    void Construct(ScreenSwitcher& switcher);

    // Shows the first section for the target, whose press replaces any earlier target's. A
    // missing target shows no caption and confirms nothing.
    void Show(const WorldActionTarget* target);
    void HideSections();
    void Close();

    // Closes the popup on a press of the left mouse button outside the panel rectangle.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transient<ScreenSwitcher*> m_switcher;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
