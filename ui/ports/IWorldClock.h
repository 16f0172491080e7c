#pragma once

namespace ui {

struct DateTime;

// The world's date and time of day. The world implements it. Main thread only.
class IWorldClock {
public:
    virtual ~IWorldClock() = default;

    // Stores the date, sets the time of day to (hour * 3600 + minute * 60) / 86400 and raises the
    // clock's time-changed event.
    virtual void SetDateTime(const DateTime& dateTime) = 0;
};

} // namespace ui
