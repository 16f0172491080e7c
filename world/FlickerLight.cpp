/*
 * Times random lightning flashes and scales the light's intensity along a curve for each. Awake
 * reads the base intensity that flashing and stopping both use. Each Update first starts a flash
 * that is due and then animates it, so a new flash shows in the same frame.
 */
#include "world/FlickerLight.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Light.h"

namespace world {


void FlickerLight::Awake()
{
    m_audio = GetComponent<engine::AudioSource>();
    m_light = GetComponent<engine::Light>();
    // The base is read once: every flash starts from the light's own intensity, not from the low
    // value the last flash left it at.
    if (m_light)
        m_baseIntensity = m_light->intensity();
}

void FlickerLight::StartFlashes()
{
    m_running = true;
    m_nextFlash = engine::Time::time() + engine::Random::Range(shortestPause, longestPause);
}

void FlickerLight::StopFlashes()
{
    m_running = false;
    if (m_light)
        m_light->SetIntensity(m_baseIntensity);
}

void FlickerLight::Update()
{
    TryStartFlash();
    AnimateFlash();
}

void FlickerLight::TryStartFlash()
{
    const float now = engine::Time::time();
    if (!m_running || m_nextFlash > now)
        return;
    m_progress = 0.0f;
    m_flashing = true;
    if (m_audio)
        m_audio->Play();
    // The pause counts from the flash's end: with a flashDuration of 0.1 and a pause of 5, the
    // next one starts 5.1 seconds after this one.
    m_nextFlash = now + flashDuration + engine::Random::Range(shortestPause, longestPause);
}

void FlickerLight::AnimateFlash()
{
    // A zero, negative or NaN duration would spoil the division below.
    if (!m_flashing || !m_light || !(flashDuration > 0.0f))
        return;
    const float t = engine::Mathf::Clamp01(m_progress);
    m_light->SetIntensity(intensityCurve.Evaluate(t) * m_baseIntensity);
    m_progress += engine::Time::deltaTime() / flashDuration;
    if (m_progress >= 1.0f)
        m_flashing = false;
}

} // namespace world
