#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "ui/model/DateTime.h"
#include "ui/ports/IWorldClock.h"

namespace world {

// The world's date and time of day (0 to 1). Main thread only.
class WorldClock : public engine::Behaviour, public ui::IWorldClock {
public:
    // (time of day, date).
    engine::Event<float, const ui::DateTime&> TimeChanged;

    // Seconds are ignored: 23:59:30 is 23:59.
    void SetDateTime(const ui::DateTime& dateTime) override;

    float TimeOfDay() const { return m_timeOfDay; }
    const ui::DateTime& Date() const { return m_date; }

private:
    float m_timeOfDay = 0.0f;
    ui::DateTime m_date;
};

} // namespace world
