/*
 * Runs an effect from Init until it destroys its own object in Update. A positive lifetime is
 * measured from the start time; otherwise the particle systems gathered by Init are polled.
 */
#include "world/TimedEffect.h"

#include "world/WorldUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

namespace world {

void TimedEffect::Init(engine::Vector3 position, float lifetime)
{
    transform().SetPosition(position);
    m_lifetime = lifetime;
    // Emptied first so that a second Init does not list the same systems twice.
    m_particles.clear();
    for (auto* particles : GetComponentsInChildren<engine::ParticleSystem>())
        m_particles.emplace_back(particles);
    m_startTime = engine::Time::time();
}

void TimedEffect::Update()
{
    const float now = engine::Time::time();
    if (m_lifetime > 0.0f) {
        // A lifetime of 2 started at time 10 ends on the first update at 12 or later.
        if (now - m_startTime >= m_lifetime)
            WorldUtility::DestroyGameObject(*this);
        return;
    }
    if (now - m_lastCheckTime < CheckPeriod)
        return;
    m_lastCheckTime = now;
    if (!AnyParticlesAlive())
        WorldUtility::DestroyGameObject(*this);
}

bool TimedEffect::AnyParticlesAlive() const
{
    for (const auto& particles : m_particles) {
        // A system that has been destroyed counts as not alive, so it cannot keep the effect
        // going.
        if (particles && particles->IsAlive())
            return true;
    }
    return false;
}

} // namespace world
