/*
 * Turns frame time into fill: Update adds the frame's share of the duration, and reaching 1 raises
 * Completed before the next screen shows.
 */
#include "ui/panels/TimedFillBar.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FrameTimer.h"
#include "ui/screens/ScreenSwitcher.h"

namespace ui {

void TimedFillBar::Begin(std::string caption, float duration)
{
    Caption->SetText(std::move(caption));
    m_duration = duration;
}

void TimedFillBar::Advance(float amount)
{
    Fill->SetFillAmount(Fill->fillAmount() + amount);
    if (Fill->fillAmount() < 1.0f)
        return;
    Completed.Raise();
    ShowNext();
}

void TimedFillBar::ResetFill() { Fill->SetFillAmount(0.0f); }

void TimedFillBar::Update()
{
    // With a duration of 2, a 0.5 second frame adds 0.25. The test also keeps the initial -1 from
    // draining the bar.
    if (m_duration > 0.0f)
        Advance(foundation::FrameTimer::DeltaTime() / m_duration);
    if (engine::Input::GetMouseButtonDown(0))
        ShowNext();
}

void TimedFillBar::ShowNext()
{
    if (m_switcher)
        m_switcher->Show(m_nextScreen);
}

} // namespace ui
