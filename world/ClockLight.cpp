/*
 * Each clock change sets the intensity afresh from the value read at start, so repeated changes
 * never compound.
 */
#include "world/ClockLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "world/WorldClock.h"

namespace world {

void ClockLight::Start()
{
    m_light = gameObject().GetComponent<engine::Light>();
    if (m_light)
        m_baseIntensity = m_light->intensity();
    if (m_clock)
        m_subscriptions += m_clock->TimeChanged.Add([this](float timeOfDay, const ui::DateTime&) { OnTimeChanged(timeOfDay); });
}

void ClockLight::OnDestroy()
{
    // The handler captures this, so it must not outlive the component.
    m_subscriptions.Clear();
}

void ClockLight::OnTimeChanged(float timeOfDay)
{
    if (m_light && curve.length() > 0)
        m_light->SetIntensity(curve.Evaluate(timeOfDay) * m_baseIntensity);
}

} // namespace world
