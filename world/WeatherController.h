#pragma once

#include "engine/core/Behaviour.h"
#include "ui/ports/IWeatherController.h"

namespace world {

// The world's weather: a kind (0 none, 1 to 3) that its daily schedule picks, unless the settings
// panel forces one. The particle systems, their sounds and the fades come with the weather
// set-up; until then a forced kind takes effect at once. Main thread only.
class WeatherController : public engine::Behaviour, public ui::IWeatherController {
public:
    // `seconds` is the length of the fade into the kind.
    void SetWeatherOverride(int kind, float seconds) override;
    void ClearWeatherOverride() override { m_manualOverride = false; }

    bool ManualOverride() const { return m_manualOverride; }
    int CurrentKind() const { return m_currentKind; }

private:
    int m_currentKind = 0;
    bool m_manualOverride = false;
};

} // namespace world
