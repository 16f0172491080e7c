#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/AnimationCurve.h"
#include "ui/DateTime.h"
#include "ui/IDayNightCycle.h"

#include <optional>

namespace world {

// The world's day and night. The season of the date shifts the day's course unless a season is
// forced; the lights, sky and tints follow with the lighting set-up. Main thread only.
class DayNightCycle : public engine::Behaviour, public ui::IDayNightCycle {
public:
    // The season weight by the fraction of the year.
    engine::AnimationCurve seasonCurve;

    // A season outside 0 to 3 forces full weight.
    void SetSeasonOverride(int season) override;
    void ClearSeasonOverride() override;
    const std::optional<int>& SeasonOverride() const { return m_seasonOverride; }

    // The forced season's weight, else the season curve at the date's day of the year / 365.
    float SeasonFactor(const ui::DateTime& date) const;
    // 0.35, 1.0, 0.65 and 0.0 for seasons 0 to 3; 1.0 for any other number.
    static float SeasonWeight(int season);

private:
    std::optional<int> m_seasonOverride;
};

} // namespace world
