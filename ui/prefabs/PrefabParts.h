#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace ui {

// The parts the settings panels and the HUD are built from. Every element is a fixed-size
// rectangle placed by an anchor of its parent, its pivot at the same fraction, `offset` from
// there; labels never take the pointer, so clicks reach the widget behind them.
class PrefabParts {
public:
    PrefabParts() = delete;

    static constexpr float FontSize = 20.0f;
    // Buttons dark enough under their light labels.
    static constexpr engine::Color ButtonColour {0.22f, 0.32f, 0.52f, 1.0f};

    // A prefab root on the interface layer, left where a new rectangle sits and without a
    // background, for the caller to place.
    static engine::GameObject& BareRoot(std::string_view name);
    // A prefab root of that size at its parent's centre, with a panel background.
    static engine::GameObject& Root(std::string_view name, engine::Vector2 size);
    // A prefab root that fills its parent and lets the pointer through where it has no widget.
    static engine::GameObject& OverlayRoot(std::string_view name);
    // An interface object under `parent`, left where a new rectangle sits.
    static engine::GameObject& Child(engine::GameObject& parent, std::string_view name);
    static engine::GameObject& Element(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor,
        engine::Vector2 size, engine::Vector2 offset = {});
    static engine::RectTransform& Place(
        engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {});
    // Fills the parent, less `inset` on every side.
    static engine::RectTransform& Stretch(engine::GameObject& object, float inset = 0.0f);
    // Across the parent's top edge, `height` high, its pivot on that edge: where stacked rows
    // and their content go.
    static engine::RectTransform& TopStrip(engine::GameObject& object, float height);
    // The rectangle of an object made by these parts (or any interface object).
    static engine::RectTransform& RectOf(engine::GameObject& object);

    // A text that fills its parent.
    static engine::Text& Label(engine::GameObject& parent, std::string_view text);
    // A text element of its own.
    static engine::Text& TextAt(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor,
        engine::Vector2 size, engine::Vector2 offset = {});
    static engine::Button& Button(engine::GameObject& parent, std::string_view name, std::string_view label,
        engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {});
    // A box with a check mark shown while on, its label to the right.
    static engine::Toggle& Switch(engine::GameObject& parent, std::string_view name, std::string_view label,
        engine::Vector2 anchor, engine::Vector2 offset = {});
    // A horizontal slider from 0 to 1 whose whole rectangle is the track.
    static engine::Slider& Slider(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor,
        engine::Vector2 size, engine::Vector2 offset = {});
    // A plain image that never takes the pointer.
    static engine::GameObject& Picture(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor,
        engine::Vector2 size, engine::Vector2 offset = {});
    static engine::Dropdown& Dropdown(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor,
        engine::Vector2 size, engine::Vector2 offset = {});
    // A single-line text field.
    static engine::InputField& Field(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor,
        engine::Vector2 size, engine::Vector2 offset = {});
};

} // namespace ui
