#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace world {

// A short-lived visual made of particle systems. It removes its own object when its lifetime is
// up, or, without a lifetime, once none of its particle systems is alive (tested every 3 s).
class TimedEffect : public engine::Behaviour {
public:
    // Seconds between two liveness tests of an effect without a lifetime.
    static constexpr float CheckPeriod = 3.0f;

    // Moves the effect, stores the lifetime (0 or less: until its particles die) and the start
    // time, and collects the active particle systems under it.
    void Init(engine::Vector3 position, float lifetime);

    void Update() override;

    float Lifetime() const { return m_lifetime; }

private:
    bool AnyParticlesAlive() const;

    float m_lifetime = 0.0f;
    float m_startTime = 0.0f;
    float m_lastCheckTime = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> m_particles;
};

} // namespace world
