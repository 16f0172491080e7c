#include "world/WorldClock.h"

namespace world {

namespace {

constexpr float SecondsPerDay = 86400.0f;

} // namespace

void WorldClock::SetDateTime(const ui::DateTime& dateTime)
{
    m_date = dateTime;
    m_timeOfDay = static_cast<float>(dateTime.hour * 3600 + dateTime.minute * 60) / SecondsPerDay;
    TimeChanged.Raise(m_timeOfDay, m_date);
}

} // namespace world
