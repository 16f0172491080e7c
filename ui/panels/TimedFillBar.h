#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
}

namespace ui {

class IScreen;
class ScreenSwitcher;

// The intro screen's bar: once begun it fills over its duration of frame-timer time, then reports
// completion and shows the next screen. A left click shows the next screen at once, without a
// completion. A full bar does not stop itself: while it stays active every frame completes again,
// until the next screen's panels switch it off.
class TimedFillBar : public engine::Behaviour {
public:
    engine::Event<> Completed;

    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::Text> Caption;

    void Construct(ScreenSwitcher& switcher) { m_switcher = &switcher; }
    void SetNextScreen(IScreen* screen) { m_nextScreen = screen; }
    IScreen* NextScreen() const { return m_nextScreen; }

    // Shows the caption and starts filling; a duration of 0 or less never fills.
    void Begin(std::string caption, float duration);
    // Adds to the fill amount (kept within 0..1); a full bar completes.
    void Advance(float amount);
    void ResetFill();
    float Duration() const { return m_duration; }

    void Update() override;

private:
    void ShowNext();

    ScreenSwitcher* m_switcher = nullptr;
    IScreen* m_nextScreen = nullptr;
    float m_duration = -1.0f;
};

} // namespace ui
