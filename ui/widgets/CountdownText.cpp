#include "ui/widgets/CountdownText.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/FrameTimer.h"
#include "ui/screens/PanelVisibility.h"
#include "ui/TextConstantsUi.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {

namespace {

// Whole seconds, rounded up so that the last second reads 1 until it is over; never below 0.
std::string SecondsText(float seconds)
{
    const double whole = seconds > 0.0f ? std::ceil(static_cast<double>(seconds)) : 0.0;
    return std::to_string(static_cast<long long>(std::min(whole, 1.0e9)));
}

} // namespace

void CountdownText::Refresh()
{
    Label->SetText(foundation::CompositeFormat::Format(TextConstants::CountdownFormat, {SecondsText(m_seconds)}));
    if (m_seconds <= 0.0f)
        PanelVisibility::SetVisible(*this, false);
}

void CountdownText::ResetFill() { FillImage->SetFillAmount(0.0f); }

void CountdownText::Update()
{
    m_seconds -= foundation::FrameTimer::DeltaTime();
    Refresh();
}

} // namespace ui
