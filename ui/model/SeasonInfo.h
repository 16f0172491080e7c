#pragma once

#include "ui/model/DateTime.h"

#include <string>

namespace ui {

// The four seasons of the world's calendar: 0 spring, 1 summer, 2 autumn, 3 winter.
class SeasonInfo {
public:
    SeasonInfo() = delete;

    // The season's display name; any other number as its decimal text.
    static std::string Name(int season);
    // The 15th at 12:00 of April, July, October or January of the year for seasons 0 to 3; July
    // for any other number.
    static DateTime MidSeasonDate(int season, int year);
};

} // namespace ui
