#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}

namespace ui {

// The base of the rows that detail panels stack from the top: a text and the room left below it.
// The row's transform must be a rectangle transform.
class TextBlockRow : public engine::Behaviour {
public:
    static constexpr float DefaultPadding = 50.0f;

    engine::Ref<engine::Text> Body;
    float Padding = DefaultPadding;

    // Places the row's top-left anchor point at (0, y).
    void SetTop(float y);
    // The height of the text's visible characters plus Padding.
    float ContentHeight() const;
    // Keeps the width and takes ContentHeight as the height.
    void FitHeight();

private:
    engine::RectTransform* Rect();
};

} // namespace ui
