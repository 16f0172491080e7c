#pragma once

#include "ui/model/DateTime.h"

#include <string>

namespace ui {

// The four seasons of the world's calendar, numbered 0 to 3 in this order.
enum class Season : int { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };

class SeasonInfo {
public:
    SeasonInfo() = delete;

    // The season's display name; any other number as its decimal text.
    static std::string Name(Season season);
    // The 15th at 12:00 of April, July, October or January of the year for spring to winter; July
    // for any other number.
    static DateTime MidSeasonDate(Season season, int year);
};

} // namespace ui
