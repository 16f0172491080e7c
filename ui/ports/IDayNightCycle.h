#pragma once

namespace ui {

// The world's day and night, whose season follows the clock unless overridden. The world
// implements it. Main thread only.
class IDayNightCycle {
public:
    virtual ~IDayNightCycle() = default;

    // Season 0 to 3 (see SeasonInfo) until cleared.
    virtual void SetSeasonOverride(int season) = 0;
    virtual void ClearSeasonOverride() = 0;
};

} // namespace ui
