#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// A calendar date with a time of day, as the world clock takes it. No time zone: the world's
// calendar is whatever the clock says.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;

    // "2024-04-15", "2024-04-15 12:00" or "2024-04-15 12:00:30" ('/' may separate the date, 'T'
    // the time), with blanks around; a date that is not in the calendar (years 1 to 9999) or a
    // time past 23:59:59 gives nothing.
    static std::optional<DateTime> TryParse(std::string_view text);
    // TextConstants::DateFormat filled with this date and time (no seconds).
    std::string Format() const;
    // The year of today's date (UTC).
    static int CurrentYear();
    // The local date and time now.
    static DateTime Now();
};

} // namespace ui
