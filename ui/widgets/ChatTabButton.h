#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Graphic;
class Image;
class LayoutElement;
class Text;
} // namespace engine

namespace ui {

// The label rule of the chat tabs: an empty label shows TextConstants::ListText, a label longer
// than MaxCharacters keeps its first MaxCharacters - 1 characters and the suffix; the width
// follows the shown characters within MinWidth..MaxWidth.
struct TabLabel {
    static constexpr std::size_t MaxCharacters = 14;
    static constexpr float MinWidth = 72.0f;
    static constexpr float MaxWidth = 160.0f;

    static std::string Shown(std::string_view text);
    static float Width(std::string_view shown);
};

// One tab of the chat panel's strip: a button with a label whose width follows its text, and
// the colours of a normal and a selected tab. Labels are shown without rich text (they may be
// other players' names). Main thread only.
class ChatTabButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Image> Background;
    // Takes the label colours; usually the label itself.
    engine::Ref<engine::Graphic> LabelGraphic;
    engine::Ref<engine::LayoutElement> Layout;
    engine::Color NormalBackground {0.22f, 0.24f, 0.30f, 0.95f};
    engine::Color SelectedBackground {0.28f, 0.42f, 0.65f, 1.0f};
    // Opaque: a clear label would leave the tabs that are not selected blank.
    engine::Color NormalLabel {0.35f, 0.65f, 1.0f, 1.0f};
    engine::Color SelectedLabel {0.45f, 0.75f, 1.0f, 1.0f};

    // A tab: its button on the root, the label filling it, a layout element for its width.
    static engine::GameObject& CreatePrefab();

    // Shows the label by the TabLabel rule and sets the preferred width.
    void SetLabel(std::string_view text);
    // Shows the text alone (an empty text shows TextConstants::ListText); the width stays.
    void SetText(std::string_view text);
    void SetSelected(bool on);
    const std::string& Shown() const;
};

} // namespace ui
