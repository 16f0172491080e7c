/*
 * Simulates particles without storing their positions. Emit records a batch of particles that
 * share one time of death, Update advances the clock, drops expired batches and emits new ones,
 * and GetParticles works out each position from age and emission number. Play, Stop and Pause set
 * the state that Update acts on; all running data sits in m_run.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Two numbers in 0..1 that stand for one particle, from its emission number.
std::pair<float, float> Scatter(std::uint32_t number)
{
    // The result depends on the number alone, so a particle keeps its direction from one
    // GetParticles call to the next, while the mixing makes neighbouring numbers scatter apart.
    std::uint32_t h = number * 0x9E3779B9u + 0x7F4A7C15u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    const float u = static_cast<float>(h & 0xFFFFu) / 65535.0f;
    const float v = static_cast<float>(h >> 16) / 65535.0f;
    return {u, v};
}

} // namespace

ParticleSystem::ParticleSystem() = default;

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
        // Only a stopped system starts over; a paused one keeps its time and fractional emission.
        // Particles left from an earlier run stay.
        if (system->m_run->state == State::Stopped) {
            system->m_run->time = 0.0;
            system->m_run->pendingEmission = 0.0;
        }
        system->m_run->state = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        system->m_run->state = State::Stopped;
        system->m_run->time = 0.0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->m_run->batches.clear();
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        // A stopped system must stay stopped, or the next Play would skip its reset.
        if (system->m_run->state == State::Playing)
            system->m_run->state = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren))
        system->m_run->batches.clear();
}

void ParticleSystem::Emit(int count)
{
    // Room is negative when maxParticles was lowered below the live count, and nothing is added
    // then. With 995 of 1000 alive, a request for 20 adds 5.
    const int room = std::max(m_main.maxParticles, 0) - particleCount();
    count = std::min(count, room);
    if (count > 0 && m_main.startLifetime > 0.0f) {
        m_run->batches.push_back({m_run->clock + m_main.startLifetime, count, m_run->emitted});
        m_run->emitted += static_cast<std::uint32_t>(count);
    }
}

int ParticleSystem::particleCount() const
{
    int count = 0;
    for (const Batch& batch : m_run->batches)
        count += batch.count;
    return count;
}

std::vector<ParticleSystem::Particle> ParticleSystem::GetParticles() const
{
    std::vector<Particle> particles;
    const float lifetime = m_main.startLifetime;
    for (const Batch& batch : m_run->batches) {
        const float remaining = static_cast<float>(batch.diesAt - m_run->clock);
        // Age is derived from the current startLifetime: 5 s less 3 s remaining gives 2 s, which
        // at speed 5 is 10 units of travel. The clamp holds it at 0 when startLifetime is now
        // shorter than the time remaining.
        const float age = std::max(lifetime - remaining, 0.0f);
        for (int i = 0; i < batch.count; ++i) {
            const auto [u, v] = Scatter(batch.first + static_cast<std::uint32_t>(i));
            const float turn = 2.0f * Mathf::PI * u;
            Vector3 start = Vector3::zero();
            Vector3 direction = Vector3::forward();
            // A disabled shape is treated as Edge, which takes the default branch: start at the
            // centre, move along +z.
            switch (m_shape.enabled ? m_shape.shapeType : ParticleSystemShapeType::Edge) {
            case ParticleSystemShapeType::Cone: {
                // The square root spreads starts evenly over the disc instead of crowding the
                // centre. With v = 0.25 and angle 25, a particle starts at half the radius and
                // tilts 12.5 degrees.
                const float spread = std::sqrt(v);
                const float tilt = m_shape.angle * Mathf::Deg2Rad * spread;
                start = Vector3(std::cos(turn), std::sin(turn), 0.0f) * (m_shape.radius * spread);
                direction = Vector3(std::cos(turn) * std::sin(tilt), std::sin(turn) * std::sin(tilt), std::cos(tilt));
                break;
            }
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                const float z = m_shape.shapeType == ParticleSystemShapeType::Sphere ? 2.0f * v - 1.0f : v;
                const float ring = std::sqrt(std::max(1.0f - z * z, 0.0f));
                direction = Vector3(std::cos(turn) * ring, std::sin(turn) * ring, z);
                start = direction * m_shape.radius;
                break;
            }
            case ParticleSystemShapeType::Circle:
                direction = Vector3(std::cos(turn), std::sin(turn), 0.0f);
                start = direction * (m_shape.radius * v);
                break;
            default:
                break;
            }
            particles.push_back({start + direction * (m_main.startSpeed * age), m_main.startSize, m_main.startColor, remaining});
        }
    }
    return particles;
}

bool ParticleSystem::WithinDuration() const { return m_main.loop || m_run->time < m_main.duration; }

bool ParticleSystem::isEmitting() const { return m_run->state == State::Playing && m_emission.enabled && WithinDuration(); }

bool ParticleSystem::AliveSelf() const
{
    return !m_run->batches.empty() || (m_run->state != State::Stopped && WithinDuration());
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
    if (m_run->state == State::Paused)
        return;
    const double step = std::max(0.0, static_cast<double>(Time::deltaTime()) * m_main.simulationSpeed);
    // The clock also runs while stopped, so particles left by StopEmitting still expire. Expiry
    // comes before emission to free room under maxParticles.
    m_run->clock += step;
    std::erase_if(m_run->batches, [this](const Batch& batch) { return batch.diesAt <= m_run->clock; });
    if (m_run->state != State::Playing)
        return;

    const double duration = std::max(0.0, static_cast<double>(m_main.duration));
    // A system that does not loop emits just for the part of the step inside its duration: at 4.99
    // of 5 s, a 0.02 s step counts as 0.01 s.
    const double emitting = m_main.loop ? step : std::clamp(duration - m_run->time, 0.0, step);
    m_run->time += step;
    if (m_main.loop && duration > 0.0)
        m_run->time = std::fmod(m_run->time, duration);
    if (m_emission.enabled && m_emission.rateOverTime > 0.0f) {
        // Fractions carry over between frames: 10 a second at 0.016 s adds 0.16, so the seventh
        // frame reaches 1.12, emits one and keeps 0.12.
        m_run->pendingEmission += m_emission.rateOverTime * emitting;
        const double whole = std::floor(m_run->pendingEmission);
        m_run->pendingEmission -= whole;
        Emit(static_cast<int>(std::min(whole, 1e9)));
    }
    // Waits for the last particle to go; time then keeps its final value until Play or Stop resets
    // it.
    if (!m_main.loop && m_run->time >= duration && m_run->batches.empty())
        m_run->state = State::Stopped;
}

} // namespace engine
