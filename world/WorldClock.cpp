/*
 * Keeps a calendar date and a time of day running on unscaled real time. Setting the date and
 * advancing it both keep the seconds of the day and the day fraction in step, and listeners learn
 * the result through TimeChanged.
 */
#include "world/WorldClock.h"

#include "engine/loop/Time.h"

namespace world {

namespace {

constexpr double SecondsPerDay = 86400.0;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

} // namespace

int WorldClock::DaysInMonth(int year, int month)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 30;
    }
}

void WorldClock::Awake()
{
    const ui::DateTime now = ui::DateTime::Now();
    SetDateTime(now);
    // SetDateTime drops the seconds, so they are added back here, after the event has gone out
    // with the whole minute.
    Advance(static_cast<double>(now.second));
}

void WorldClock::SetDateTime(const ui::DateTime& dateTime)
{
    m_date = dateTime;
    m_date.second = 0;
    m_secondsOfDay = static_cast<double>(dateTime.hour * 3600 + dateTime.minute * 60);
    m_timeOfDay = static_cast<float>(m_secondsOfDay / SecondsPerDay);
    m_sinceTick = 0.0;
    TimeChanged.Raise(m_timeOfDay, m_date);
}

void WorldClock::Update()
{
    const double seconds = engine::Time::unscaledDeltaTime();
    // The negated test turns away NaN as well as zero and negative steps.
    if (!(seconds > 0.0))
        return;
    Advance(seconds);
    m_sinceTick += seconds;
    if (m_sinceTick >= tickSeconds) {
        m_sinceTick = 0.0;
        TimeChanged.Raise(m_timeOfDay, m_date);
    }
}

void WorldClock::Advance(double seconds)
{
    m_secondsOfDay += seconds;
    // Carries over month and year: 23:59:50 on 31 December plus 20 s becomes 00:00:10 on 1
    // January.
    while (m_secondsOfDay >= SecondsPerDay) {
        m_secondsOfDay -= SecondsPerDay;
        if (++m_date.day > DaysInMonth(m_date.year, m_date.month)) {
            m_date.day = 1;
            if (++m_date.month > 12) {
                m_date.month = 1;
                ++m_date.year;
            }
        }
    }
    const auto whole = static_cast<int>(m_secondsOfDay);
    m_date.hour = whole / 3600;
    m_date.minute = whole / 60 % 60;
    m_date.second = whole % 60;
    m_timeOfDay = static_cast<float>(m_secondsOfDay / SecondsPerDay);
}

} // namespace world
