#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSystem::ParticleSystem() = default;

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other)
    , m_main(other.m_main)
    , m_emission(other.m_emission)
    , m_shape(other.m_shape)
{
}

ParticleSystem::~ParticleSystem() = default;

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) const
{
    if (!withChildren)
        return {const_cast<ParticleSystem*>(this)};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        if (system->m_state == State::Stopped) {
            system->m_time = 0.0;
            system->m_pendingEmission = 0.0;
        }
        system->m_state = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        system->m_state = State::Stopped;
        system->m_time = 0.0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->m_batches.clear();
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        if (system->m_state == State::Playing)
            system->m_state = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren))
        system->m_batches.clear();
}

void ParticleSystem::Emit(int count)
{
    const int room = std::max(m_main.maxParticles, 0) - particleCount();
    count = std::min(count, room);
    if (count > 0 && m_main.startLifetime > 0.0f)
        m_batches.push_back({m_clock + m_main.startLifetime, count});
}

int ParticleSystem::particleCount() const
{
    int count = 0;
    for (const Batch& batch : m_batches)
        count += batch.count;
    return count;
}

bool ParticleSystem::WithinDuration() const { return m_main.loop || m_time < m_main.duration; }

bool ParticleSystem::isEmitting() const { return m_state == State::Playing && m_emission.enabled && WithinDuration(); }

bool ParticleSystem::AliveSelf() const
{
    return !m_batches.empty() || (m_state != State::Stopped && WithinDuration());
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    const auto systems = Targets(withChildren);
    return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* system) { return system->AliveSelf(); });
}

void ParticleSystem::OnEnable()
{
    if (m_main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update()
{
    if (m_state == State::Paused)
        return;
    const double step = std::max(0.0, static_cast<double>(Time::deltaTime()) * m_main.simulationSpeed);
    m_clock += step;
    std::erase_if(m_batches, [this](const Batch& batch) { return batch.diesAt <= m_clock; });
    if (m_state != State::Playing)
        return;

    const double duration = std::max(0.0, static_cast<double>(m_main.duration));
    const double emitting = m_main.loop ? step : std::clamp(duration - m_time, 0.0, step);
    m_time += step;
    if (m_main.loop && duration > 0.0)
        m_time = std::fmod(m_time, duration);
    if (m_emission.enabled && m_emission.rateOverTime > 0.0f) {
        m_pendingEmission += m_emission.rateOverTime * emitting;
        const double whole = std::floor(m_pendingEmission);
        m_pendingEmission -= whole;
        Emit(static_cast<int>(std::min(whole, 1e9)));
    }
    if (!m_main.loop && m_time >= duration && m_batches.empty())
        m_state = State::Stopped;
}

} // namespace engine
