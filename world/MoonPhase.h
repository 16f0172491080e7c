#pragma once

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace world {

// The moon's disc: its renderer's material shows one phase texture a stretch of the month. The day
// and night cycle turns it with the moon and tells it the day. Main thread only.
class MoonPhase : public engine::Behaviour {
public:
    // The phases in the order the month runs through them.
    std::vector<std::shared_ptr<engine::Texture>> textures;

    // Shows the phase of the day (1 to daysInMonth) once a day: a day already shown changes
    // nothing, and a day past the last phase keeps the texture shown.
    void ShowDay(int day, int daysInMonth);
    // The day last shown; 0 before the first.
    int LastDay() const { return m_lastDay; }

private:
    int m_lastDay = 0;
};

} // namespace world
