#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "ui/model/DateTime.h"
#include "ui/ports/IWorldClock.h"

namespace world {

// The world's date and time of day (0 to 1). It starts at the local date and time, runs on with
// real time every frame (past midnight into the next day) and raises TimeChanged at most every
// `tickSeconds`; a date set from the settings panel moves it there, from where it runs on.
// Main thread only.
class WorldClock : public engine::Behaviour, public ui::IWorldClock {
public:
    // (time of day, date).
    engine::Event<float, const ui::DateTime&> TimeChanged;

    // Real seconds between two TimeChanged events while the clock runs.
    float tickSeconds = 0.25f;

    // Seconds are ignored: 23:59:30 is 23:59.
    void SetDateTime(const ui::DateTime& dateTime) override;

    float TimeOfDay() const { return m_timeOfDay; }
    // The date with the time of day the clock has reached.
    const ui::DateTime& Date() const { return m_date; }

    // 28 to 31; 30 for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    void Awake() override;
    void Update() override;

private:
    void Advance(double seconds);

    float m_timeOfDay = 0.0f;
    double m_secondsOfDay = 0.0;
    double m_sinceTick = 0.0;
    ui::DateTime m_date;
};

} // namespace world
