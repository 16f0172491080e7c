#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "ui/model/DateTime.h"
#include "ui/ports/IDayNightCycle.h"

#include <optional>

namespace engine {
class Light;
}

namespace world {

// The world's day and night. The season of the date shifts the day's course unless a season is
// forced; the lights, sky and tints follow with the lighting set-up. Main thread only.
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
    engine::Ref<engine::Light> sunLight;
    engine::Ref<engine::Light> moonLight;

    // A season outside 0 to 3 forces full weight.
    void SetSeasonOverride(int season) override;
    void ClearSeasonOverride() override;
    const std::optional<int>& SeasonOverride() const { return m_seasonOverride; }

    // The forced season's weight, else the season curve at the date's day of the year / 365.
    float SeasonFactor(const ui::DateTime& date) const;
    // The light of a time of day (0 to 1) on a date, applied to nothing: the sun's colour, the
    // ambient colour, the sun's intensity and its rotation about the x axis.
    void Evaluate(float timeOfDay, const ui::DateTime& date, engine::Color& sun, engine::Color& ambient,
        float& intensity, engine::Quaternion& sunRotation) const;
    // 0.35, 1.0, 0.65 and 0.0 for seasons 0 to 3; 1.0 for any other number.
    static float SeasonWeight(int season);
    // Day is strictly between solar times 0.2 and 0.8: at 0.2 and 0.8 the night sky and the
    // moon as the sun apply.
    static bool IsDaytime(float solarTime) { return solarTime > 0.2f && solarTime < 0.8f; }
    // The moon phase texture of a day (1 to daysInMonth) among `textures` phases: the day over
    // daysInMonth / textures days a phase, at least one day a phase; nothing past the last
    // texture or without textures.
    static std::optional<int> MoonPhaseIndex(int day, int daysInMonth, int textures);

    // The weather's darkening of the sky, 0 (clear) to 1.
    void SetOvercast(float amount) { m_overcast = amount; }
    float Overcast() const { return m_overcast; }
    void SetLightning(bool on) { m_lightning = on; }
    bool Lightning() const { return m_lightning; }

private:
    std::optional<int> m_seasonOverride;
    float m_overcast = 0.0f;
    bool m_lightning = false;
};

} // namespace world
