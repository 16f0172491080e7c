#include "world/ViewRangeController.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "world/MapCellGrid.h"

#include <algorithm>
#include <cmath>

namespace world {

void ViewRangeController::Awake()
{
    m_camera = gameObject().GetComponent<engine::Camera>();
    if (m_camera)
        m_baseFarClip = m_camera->farClipPlane();
}

void ViewRangeController::Start()
{
    if (m_range <= 0.0f)
        SetRange(MiddleRange());
}

void ViewRangeController::Update()
{
    if (m_camera)
        m_camera->SetFarClipPlane(std::max(minFarClip, m_baseFarClip * m_timeFactor * m_range + 1.0f));
}

void ViewRangeController::SetRange(float range)
{
    if (std::isnan(range))
        return;
    m_range = engine::Mathf::Clamp(range, minRange, maxRange);
    if (m_grid)
        m_grid->SetRangeScale(m_range / MiddleRange());
    m_rangeChanged.Raise();
}

} // namespace world
