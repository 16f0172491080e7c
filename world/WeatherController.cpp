#include "world/WeatherController.h"

namespace world {

void WeatherController::SetWeatherOverride(int kind, float)
{
    m_manualOverride = true;
    m_currentKind = kind;
}

} // namespace world
