/*
 * Scales the view distance by a range and a time factor. SetRange stores the range and passes it
 * to the grid at once, clock ticks store the factor, and Update combines both into the far clip
 * plane each frame.
 */
#include "world/ViewRangeController.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "world/MapCellGrid.h"
#include "world/WorldClock.h"

#include <algorithm>
#include <cmath>

namespace world {

namespace {

constexpr float Noon = 0.5f;

} // namespace

void ViewRangeController::Construct(MapCellGrid& grid, WorldClock& clock)
{
    m_grid = &grid;
    m_clock = &clock;
}

void ViewRangeController::Awake()
{
    m_camera = gameObject().GetComponent<engine::Camera>();
    if (m_camera)
        m_baseFarClip = m_camera->farClipPlane();
}

void ViewRangeController::Start()
{
    if (m_clock)
        m_subscriptions += m_clock->TimeChanged.Add([this](float t, const ui::DateTime& date) { OnTimeChanged(t, date); });
    m_timeFactor = FactorAt(Noon);
    // Zero marks a range not yet set; one set before Start is kept.
    if (m_range <= 0.0f)
        SetRange(MiddleRange());
}

void ViewRangeController::OnDestroy() { m_subscriptions.Clear(); }

void ViewRangeController::OnTimeChanged(float timeOfDay, const ui::DateTime&) { m_timeFactor = FactorAt(timeOfDay); }

float ViewRangeController::FactorAt(float timeOfDay) const
{
    // A curve without keys would evaluate to 0 and pull the far plane in to its floor.
    return timeCurve.length() > 0 ? timeCurve.Evaluate(timeOfDay) : 1.0f;
}

void ViewRangeController::Update()
{
    if (m_camera)
        m_camera->SetFarClipPlane(std::max(minFarClip, m_baseFarClip * m_timeFactor * m_range + 1.0f));
}

void ViewRangeController::SetRange(float range)
{
    // NaN fails every ordered comparison, so a clamp could let it through to the grid and the far
    // plane.
    if (std::isnan(range))
        return;
    m_range = engine::Mathf::Clamp(range, minRange, maxRange);
    // With the default limits the middle is 2.025, so range 4 gives a scale of about 1.98 and the
    // middle range gives 1.
    if (m_grid)
        m_grid->SetRangeScale(m_range / MiddleRange());
    m_rangeChanged.Raise();
}

} // namespace world
