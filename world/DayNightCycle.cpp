/*
 * Turns the clock's time and date into sun, moon, ambient light, skybox and tints. The season
 * first bends the time of day into a solar time, at which the light curves and rotations are read.
 * Two sky copies are chained: overcast blends into the first, and day or night then chooses
 * between it and the night sky for the second, which is the skybox. Start builds both before the
 * first clock change is applied.
 */
#include "world/DayNightCycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/DynamicGI.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "world/FlickerLight.h"
#include "world/MoonPhase.h"
#include "world/TextConstantsWorld.h"
#include "world/WorldClock.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace world {

namespace {

constexpr std::array<int, 12> DaysBeforeMonth {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Counts from 1: 1 March of a leap year is 59 + 1 + 1 = 61.
int DayOfYear(const ui::DateTime& date)
{
    // A month outside 1 to 12 would index outside the table.
    if (date.month < 1 || date.month > 12)
        return date.day;
    const int leapDay = date.month > 2 && WorldClock::DaysInMonth(date.year, 2) == 29 ? 1 : 0;
    return DaysBeforeMonth[static_cast<std::size_t>(date.month - 1)] + date.day + leapDay;
}

// The solar time above which the moon's phase is looked at, once a day.
constexpr float MoonPhaseSolarTime = 0.3f;

} // namespace

bool DayNightCycle::HasCloudShader(const engine::Material& material)
{
    if (!material.shader())
        return false;
    std::string name = material.shader()->name();
    // The unsigned char matters because tolower is undefined for negative values. Only the name is
    // lowered, so letters in the marker must be lower case to match.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find(TextConstants::CloudShaderMarker) != std::string::npos;
}

namespace {

std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& material)
{
    return material ? std::make_shared<engine::Material>(*material) : nullptr;
}

FlickerLight* FlickerOn(const engine::Ref<engine::Light>& light)
{
    return light ? light->GetComponent<FlickerLight>() : nullptr;
}

} // namespace

void DayNightCycle::Start()
{
    m_lightningA = FlickerOn(sunLight);
    m_lightningB = FlickerOn(moonLight);
    if (m_clock)
        m_subscriptions += m_clock->TimeChanged.Add([this](float t, const ui::DateTime& date) { OnTimeChanged(t, date); });
    m_skyCopy = CopyOf(daySky);
    // Writes into the copy made just above. On the first start m_sky is still null, so the
    // ApplySky inside does nothing yet.
    SetOvercast(0.0f);
    SetLightning(false);
    m_sky = CopyOf(daySky);
    engine::RenderSettings::SetSkybox(m_sky);
    // Applies the current time at once instead of waiting for the clock's next change.
    if (m_clock)
        OnTimeChanged(m_clock->TimeOfDay(), m_clock->Date());
}

void DayNightCycle::OnDestroy() { m_subscriptions.Clear(); }

void DayNightCycle::OnTimeChanged(float timeOfDay, const ui::DateTime& date)
{
    engine::Color sun;
    engine::Color ambient;
    float intensity = 0.0f;
    engine::Quaternion sunRotation;
    Evaluate(timeOfDay, date, sun, ambient, intensity, sunRotation);
    const float solar = SolarTime(timeOfDay, date);

    if (sunLight) {
        sunLight->SetColor(sun);
        sunLight->SetIntensity(intensity);
        sunLight->transform().SetRotation(sunRotation);
    }
    engine::RenderSettings::SetAmbientLight(ambient);
    const int daysInMonth = WorldClock::DaysInMonth(date.year, date.month);
    // Half a turn from the sun: at solar time 0.5 the sun is at 90 degrees and the moon at 270.
    const engine::Quaternion moonRotation = engine::Quaternion::Euler(solar * 360.0f + 90.0f, 0.0f, 0.0f);
    if (moonLight) {
        moonLight->SetIntensity(moonCurve.Evaluate(static_cast<float>(date.day) / static_cast<float>(daysInMonth)));
        moonLight->transform().SetRotation(moonRotation);
    }
    if (moonPhase)
        moonPhase->transform().SetRotation(moonRotation);

    // Set before ApplySky and SetSun, which depend on it; the environment update comes after them
    // so that it works from the new sky, ambient light and sun.
    m_daytime = IsDaytime(solar);
    ApplySky();
    engine::RenderSettings::SetSun(m_daytime ? sunLight : moonLight);
    engine::DynamicGI::UpdateEnvironment();

    // The two groups get opposite alphas: at intensity 0.25 this one gets 0.75 and the next 0.25.
    for (const engine::Ref<engine::Renderer>& tinted : tintedByDay)
        if (tinted && tinted->sharedMaterial())
            tinted->material()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f - intensity));
    for (const engine::Ref<engine::Renderer>& tinted : tintedByNight)
        if (tinted && tinted->sharedMaterial())
            tinted->material()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, intensity));

    if (moonPhase && solar > MoonPhaseSolarTime)
        moonPhase->ShowDay(date.day, daysInMonth);
}

void DayNightCycle::ApplySky()
{
    // The weight is 0 or 1, so the sky switches rather than fades. Writing into m_sky changes the
    // material already set as the skybox.
    if (m_sky && m_skyCopy && nightSky)
        m_sky->Lerp(*m_skyCopy, *nightSky, m_daytime ? 0.0f : 1.0f);
}

void DayNightCycle::SetOvercast(float amount)
{
    if (m_skyCopy && daySky && overcastSky)
        m_skyCopy->Lerp(*daySky, *overcastSky, amount);
    // Grey darkens to black: amount 0.5 gives 0.25 per channel. The clamp covers this colour only;
    // the sky blend and m_overcast take the amount as passed.
    const engine::Color cloud = engine::Color::Lerp(
        engine::Color(0.5f, 0.5f, 0.5f, 1.0f), engine::Color(0.0f, 0.0f, 0.0f, 1.0f), engine::Mathf::Clamp01(amount));
    for (const engine::Ref<engine::Renderer>& tinted : tintedByNight)
        if (tinted && tinted->sharedMaterial() && HasCloudShader(*tinted->sharedMaterial()))
            tinted->material()->SetColor(TextConstants::CloudColorProperty, cloud);
    m_overcast = amount;
    // The darker day sky shows at once rather than at the next tick.
    ApplySky();
}

void DayNightCycle::SetLightning(bool on)
{
    m_lightning = on;
    // The flickers are looked up in Start, so before that only the flag changes.
    for (FlickerLight* flicker : {m_lightningA.get(), m_lightningB.get()}) {
        if (!flicker)
            continue;
        if (on)
            flicker->StartFlashes();
        else if (flicker->IsRunning())
            flicker->StopFlashes();
    }
}

// Shows from the next OnTimeChanged, since nothing is recomputed here; the same goes for clearing
// it.
void DayNightCycle::SetSeasonOverride(ui::Season season) { m_seasonOverride = season; }

void DayNightCycle::ClearSeasonOverride() { m_seasonOverride.reset(); }

float DayNightCycle::SeasonFactor(const ui::DateTime& date) const
{
    if (m_seasonOverride)
        return SeasonWeight(*m_seasonOverride);
    return seasonCurve.Evaluate(static_cast<float>(DayOfYear(date)) / 365.0f);
}

float DayNightCycle::SeasonWeight(ui::Season season)
{
    switch (season) {
    case ui::Season::Spring:
        return 0.35f;
    case ui::Season::Summer:
        return 1.0f;
    case ui::Season::Autumn:
        return 0.65f;
    case ui::Season::Winter:
        return 0.0f;
    default:
        return 1.0f;
    }
}

std::optional<int> DayNightCycle::MoonPhaseIndex(int day, int daysInMonth, int textures)
{
    if (textures <= 0 || day < 0)
        return std::nullopt;
    // At least one day per phase, so having more textures than days cannot cause a division by
    // zero. With 30 days and 8 textures a phase lasts 3 days, and day 10 gives index 3.
    const int daysPerPhase = std::max(1, daysInMonth / textures);
    const int index = day / daysPerPhase;
    if (index >= textures)
        return std::nullopt;
    return index;
}

float DayNightCycle::SolarTime(float timeOfDay, const ui::DateTime& date) const
{
    const float t = engine::Mathf::Clamp01(timeOfDay);
    // The season factor weighs the curves: with 0.35, a winter reading of 0.4 and a summer one of
    // 0.6 give 0.47.
    return engine::Mathf::Lerp(winterCurve.Evaluate(t), summerCurve.Evaluate(t), engine::Mathf::Clamp01(SeasonFactor(date)));
}

void DayNightCycle::Evaluate(float timeOfDay, const ui::DateTime& date, engine::Color& sun, engine::Color& ambient,
    float& intensity, engine::Quaternion& sunRotation) const
{
    const float solar = SolarTime(timeOfDay, date);
    sun = sunColours.Evaluate(solar);
    ambient = ambientColours.Evaluate(solar);
    intensity = sunIntensityCurve.Evaluate(solar);
    // Solar time 0.25 gives a pitch of 0 degrees, and 0.5 gives 90.
    sunRotation = engine::Quaternion::Euler(solar * 360.0f - 90.0f, 0.0f, 0.0f);
}

} // namespace world
