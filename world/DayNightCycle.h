#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "ui/model/DateTime.h"
#include "ui/ports/IDayNightCycle.h"
#include "world/WorldClock.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Light;
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace world {

class FlickerLight;
class MoonPhase;

// The world's day and night. On every tick of the clock the time of day and the date's season
// (unless a season is forced) give the solar time, which sets the sun and moon lights and their
// directions, the ambient colour, the sky, the tint of the listed objects and the moon's phase.
// The weather darkens the sky and switches the lightning on the sun and moon objects.
// Main thread only.
class DayNightCycle : public engine::Behaviour, public ui::IDayNightCycle {
public:
    // The season weight by the fraction of the year.
    engine::AnimationCurve seasonCurve;
    // Solar time by time of day, for full and for no season weight.
    engine::AnimationCurve summerCurve;
    engine::AnimationCurve winterCurve;
    // Sun intensity, sun colour and ambient colour by solar time.
    engine::AnimationCurve sunIntensityCurve;
    engine::Gradient sunColours;
    engine::Gradient ambientColours;
    // The moon light's intensity by the fraction of the month.
    engine::AnimationCurve moonCurve;
    engine::Ref<engine::Light> sunLight;
    engine::Ref<engine::Light> moonLight;
    // The sky by day (darkened towards overcastSky by the weather) and by night.
    std::shared_ptr<engine::Material> daySky;
    std::shared_ptr<engine::Material> nightSky;
    std::shared_ptr<engine::Material> overcastSky;
    engine::Ref<MoonPhase> moonPhase;
    // Objects that fade out by day (tintedByDay) or by night (tintedByNight): the alpha of their
    // material's colour follows the sun's intensity.
    std::vector<engine::Ref<engine::Renderer>> tintedByDay;
    std::vector<engine::Ref<engine::Renderer>> tintedByNight;

    void Construct(WorldClock& clock) { m_clock = &clock; }

    void Start() override;
    void OnDestroy() override;
    // Applies the time of day on the date; the clock's tick, public for tests.
    void OnTimeChanged(float timeOfDay, const ui::DateTime& date);

    // A number outside the four seasons forces full weight.
    void SetSeasonOverride(ui::Season season) override;
    void ClearSeasonOverride() override;
    const std::optional<ui::Season>& SeasonOverride() const { return m_seasonOverride; }

    // The forced season's weight, else the season curve at the date's day of the year / 365.
    float SeasonFactor(const ui::DateTime& date) const;
    // The solar time of a time of day (clamped to 0 to 1) on a date: between the winter and the
    // summer curve by the season factor.
    float SolarTime(float timeOfDay, const ui::DateTime& date) const;
    // The light of a time of day (0 to 1) on a date, applied to nothing: the sun's colour, the
    // ambient colour, the sun's intensity and its rotation about the x axis.
    void Evaluate(float timeOfDay, const ui::DateTime& date, engine::Color& sun, engine::Color& ambient,
        float& intensity, engine::Quaternion& sunRotation) const;
    // 0.35, 1.0, 0.65 and 0.0 for spring to winter; 1.0 for any other number.
    static float SeasonWeight(ui::Season season);
    // Day is strictly between solar times 0.2 and 0.8: at 0.2 and 0.8 the night sky and the
    // moon as the sun apply.
    static bool IsDaytime(float solarTime) { return solarTime > 0.2f && solarTime < 0.8f; }
    // The moon phase texture of a day (1 to daysInMonth) among `textures` phases: the day over
    // daysInMonth / textures days a phase, at least one day a phase; nothing past the last
    // texture or without textures.
    static std::optional<int> MoonPhaseIndex(int day, int daysInMonth, int textures);
    // A cloud material: its shader's name, lower-cased, holds the cloud marker.
    static bool HasCloudShader(const engine::Material& material);

    // The weather's darkening of the sky, 0 (clear) to 1: the day sky between daySky and
    // overcastSky, and the night-tinted clouds from grey to black.
    void SetOvercast(float amount);
    float Overcast() const { return m_overcast; }
    // Starts or stops the lightning flashes on the sun and moon objects.
    void SetLightning(bool on);
    bool Lightning() const { return m_lightning; }
    // Whether the last tick's solar time was day.
    bool Daytime() const { return m_daytime; }

private:
    void ApplySky();

    engine::Ref<WorldClock> m_clock;
    engine::Subscriptions m_subscriptions;
    std::optional<ui::Season> m_seasonOverride;
    float m_overcast = 0.0f;
    bool m_lightning = false;
    bool m_daytime = true;
    // The day sky with the overcast, and the material the scene's sky shows.
    std::shared_ptr<engine::Material> m_skyCopy;
    std::shared_ptr<engine::Material> m_sky;
    engine::Ref<FlickerLight> m_lightningA;
    engine::Ref<FlickerLight> m_lightningB;
};

} // namespace world
