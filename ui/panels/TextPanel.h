#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class LayoutElement;
class Text;
} // namespace engine

namespace ui {

// A block of text in a vertical layout that grows with its text: at least MinHeight, else the
// text's preferred height and a margin. Main thread only.
class TextPanel : public engine::Behaviour {
public:
    static constexpr float MinHeight = 36.0f;
    static constexpr float Margin = 8.0f;

    TextPanel() = default;
    TextPanel(const TextPanel& other) = default;

    engine::Ref<engine::Text> Text;
    // Taken from the panel's object when unset.
    engine::Ref<engine::LayoutElement> Layout;

    // TextPanel with its layout element on the root and the text filling it.
    static engine::GameObject& CreatePrefab();

    void Awake() override;

    void SetText(std::string value);
    // A panel without a layout element keeps its size.
    void FitHeight();
};

} // namespace ui
