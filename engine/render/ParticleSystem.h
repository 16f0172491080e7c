#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class MeshRenderer;
class SkinnedMeshRenderer;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType {
    Sphere,
    Hemisphere,
    Cone,
    Box,
    Circle,
    Edge,
    Rectangle,
    MeshRenderer,
    SkinnedMeshRenderer,
};

// Emits particles. The render state keeps their count and birth times: while playing, the
// system emits rateOverTime particles a second (over its duration, or for ever when looping),
// each living startLifetime seconds, never more than maxParticles at once. Time runs at
// Time::deltaTime() * simulationSpeed in Update; a paused system stands still.
//
// Play, Stop, Pause, Clear and IsAlive act on the system and, by default, on every particle
// system in its children (inactive ones included). A system with playOnAwake plays when its
// object becomes active; deactivating it stops and clears it.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        float rateOverTime = 10.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        // Degrees, for the cone.
        float angle = 25.0f;
        // The surfaces that the MeshRenderer and SkinnedMeshRenderer shapes emit from.
        Ref<MeshRenderer> meshRenderer;
        Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    };

    // One live particle as a renderer draws it.
    struct Particle {
        // In the system's own space.
        Vector3 position;
        float size;
        Color color;
        float remainingLifetime;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& main() { return m_main; }
    const MainModule& main() const { return m_main; }
    EmissionModule& emission() { return m_emission; }
    const EmissionModule& emission() const { return m_emission; }
    ShapeModule& shape() { return m_shape; }
    const ShapeModule& shape() const { return m_shape; }

    // Starts a stopped system from time 0, or resumes a paused one.
    void Play(bool withChildren = true);
    // Ends emission; with StopEmitting the particles alive live out their lifetime.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Adds particles now (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return m_run->state == State::Playing; }
    bool isPaused() const { return m_run->state == State::Paused; }
    bool isStopped() const { return m_run->state == State::Stopped; }
    bool isEmitting() const;
    // True while particles remain or the system will emit more: playing or paused, and looping
    // or within its duration.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const;
    // The live particles. Each leaves the emitter's shape (a cone around +z, a sphere, a
    // hemisphere over +z, a circle in the x-y plane; other shapes emit along +z from the
    // centre) in a direction fixed by its emission number, and moves at startSpeed for its age.
    std::vector<Particle> GetParticles() const;
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(m_run->time); }

private:
    enum class State { Stopped, Playing, Paused };
    struct Batch {
        double diesAt;
        int count;
        // The emission number of the batch's first particle.
        std::uint32_t first;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool AliveSelf() const;
    bool WithinDuration() const;
    std::vector<ParticleSystem*> Targets(bool withChildren) const;

    MainModule m_main;
    EmissionModule m_emission;
    ShapeModule m_shape;
    // Not copied: a copy starts stopped with no particles.
    struct Run {
        State state = State::Stopped;
        double time = 0.0;
        // The particles' clock: runs whenever the system is not paused.
        double clock = 0.0;
        double pendingEmission = 0.0;
        std::vector<Batch> batches;
        std::uint32_t emitted = 0;
    };
    Transient<Run> m_run;
};

} // namespace engine
