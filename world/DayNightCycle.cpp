#include "world/DayNightCycle.h"

#include "engine/math/Mathf.h"
#include "world/WorldClock.h"

#include <algorithm>

#include <array>

namespace world {

namespace {

constexpr std::array<int, 12> DaysBeforeMonth {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int DayOfYear(const ui::DateTime& date)
{
    if (date.month < 1 || date.month > 12)
        return date.day;
    const int leapDay = date.month > 2 && WorldClock::DaysInMonth(date.year, 2) == 29 ? 1 : 0;
    return DaysBeforeMonth[static_cast<std::size_t>(date.month - 1)] + date.day + leapDay;
}

} // namespace

void DayNightCycle::SetSeasonOverride(int season) { m_seasonOverride = season; }

void DayNightCycle::ClearSeasonOverride() { m_seasonOverride.reset(); }

float DayNightCycle::SeasonFactor(const ui::DateTime& date) const
{
    if (m_seasonOverride)
        return SeasonWeight(*m_seasonOverride);
    return seasonCurve.Evaluate(static_cast<float>(DayOfYear(date)) / 365.0f);
}

float DayNightCycle::SeasonWeight(int season)
{
    switch (season) {
    case 0:
        return 0.35f;
    case 1:
        return 1.0f;
    case 2:
        return 0.65f;
    case 3:
        return 0.0f;
    default:
        return 1.0f;
    }
}

std::optional<int> DayNightCycle::MoonPhaseIndex(int day, int daysInMonth, int textures)
{
    if (textures <= 0 || day < 0)
        return std::nullopt;
    const int daysPerPhase = std::max(1, daysInMonth / textures);
    const int index = day / daysPerPhase;
    if (index >= textures)
        return std::nullopt;
    return index;
}

void DayNightCycle::Evaluate(float timeOfDay, const ui::DateTime& date, engine::Color& sun, engine::Color& ambient,
    float& intensity, engine::Quaternion& sunRotation) const
{
    const float t = engine::Mathf::Clamp01(timeOfDay);
    const float solar
        = engine::Mathf::Lerp(winterCurve.Evaluate(t), summerCurve.Evaluate(t), engine::Mathf::Clamp01(SeasonFactor(date)));
    sun = sunColours.Evaluate(solar);
    ambient = ambientColours.Evaluate(solar);
    intensity = sunIntensityCurve.Evaluate(solar);
    sunRotation = engine::Quaternion::Euler(solar * 360.0f - 90.0f, 0.0f, 0.0f);
}

} // namespace world
