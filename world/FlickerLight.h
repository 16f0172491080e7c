#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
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
    // A copy finds its own light and sound.
    FlickerLight(const FlickerLight& other);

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

    engine::Ref<engine::AudioSource> m_audio;
    engine::Ref<engine::Light> m_light;
    float m_baseIntensity = 0.0f;
    float m_nextFlash = 0.0f;
    float m_progress = 0.0f;
    bool m_running = false;
    bool m_flashing = false;
};

} // namespace world
