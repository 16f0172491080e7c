/*
 * Picks a random starting level and direction, then on each fixed step moves the layer, shifts the
 * level and recolours a cloud material. The colour is worked out from the one read at start, so
 * steps do not build up in it.
 */
#include "world/CloudLayer.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/DayNightCycle.h"
#include "world/SkyDomeFollower.h"
#include "world/TextConstantsWorld.h"

namespace world {

void CloudLayer::Start()
{
    if (auto* renderer = GetComponent<engine::Renderer>())
        m_material = renderer->material();
    m_level = engine::Random::Range(minLevel, maxLevel);
    m_rising = engine::Random::Range(1, 3) > 1;
    m_cloudShader = m_material && DayNightCycle::HasCloudShader(*m_material);
    if (m_cloudShader)
        m_baseColor = m_material->GetColor(TextConstants::CloudColorProperty);
}

void CloudLayer::FixedUpdate()
{
    SkyDomeFollower::FollowAndTurn(transform(), m_units, speed);
    const float step = rate * engine::Time::fixedDeltaTime();
    m_level += m_rising ? step : -step;
    // Checked after the step, so the level can slightly pass a limit; by default a full sweep
    // takes 0.6 / 0.01 = 60 seconds.
    if (m_rising && m_level >= maxLevel)
        m_rising = false;
    else if (!m_rising && m_level <= minLevel)
        m_rising = true;
    if (m_cloudShader)
        m_material->SetColor(TextConstants::CloudColorProperty, m_baseColor * engine::Mathf::LinearToGammaSpace(m_level));
}

} // namespace world
