#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

namespace ui {

// Seconds counting down on the frame timer; the object hides itself at zero. Setting new seconds
// and activating the object starts a new countdown.
class CountdownText : public engine::Behaviour {
public:
    engine::Ref<engine::Image> FillImage;
    engine::Ref<engine::Text> Label;

    void SetSeconds(float seconds) { m_seconds = seconds; }
    float Seconds() const { return m_seconds; }

    // Shows the seconds left, and hides the object once they have run out.
    void Refresh();
    void ResetFill();

    // Counts down by the frame timer's delta, then refreshes; the frame that reaches zero hides.
    void Update() override;

private:
    float m_seconds = 0.0f;
};

} // namespace ui
