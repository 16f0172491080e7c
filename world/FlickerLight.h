#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/render/AnimationCurve.h"

namespace engine {
class AudioSource;
class Light;
} // namespace engine

namespace world {

// Lightning: while running, short flashes at random intervals, each with its sound and the
// light's intensity driven down an ease curve from the light's base intensity.
class FlickerLight : public engine::Behaviour {
public:
    float flashDuration = 0.1f;
    float shortestPause = 5.0f;
    float longestPause = 15.0f;
    engine::AnimationCurve intensityCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

    FlickerLight() = default;

    void Awake() override;
    void Update() override;

    void StartFlashes();
    // The light goes back to its base intensity; a flash under way runs on to its end.
    void StopFlashes();

    bool IsRunning() const { return m_running; }
    bool IsFlashing() const { return m_flashing; }
    float BaseIntensity() const { return m_baseIntensity; }
    float NextFlashTime() const { return m_nextFlash; }

private:
    void TryStartFlash();
    void AnimateFlash();

    engine::Transient<engine::Ref<engine::AudioSource>> m_audio;
    engine::Transient<engine::Ref<engine::Light>> m_light;
    engine::Transient<float> m_baseIntensity;
    engine::Transient<float> m_nextFlash;
    engine::Transient<float> m_progress;
    engine::Transient<bool> m_running;
    engine::Transient<bool> m_flashing;
};

} // namespace world
