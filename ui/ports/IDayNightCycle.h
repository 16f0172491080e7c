#pragma once

#include "ui/model/SeasonInfo.h"

namespace ui {

// The world's day and night, whose season follows the clock unless overridden. The world
// implements it. Main thread only.
class IDayNightCycle {
public:
    virtual ~IDayNightCycle() = default;

    // The season until cleared.
    virtual void SetSeasonOverride(Season season) = 0;
    virtual void ClearSeasonOverride() = 0;
};

} // namespace ui
