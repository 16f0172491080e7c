#pragma once

#include <optional>

namespace ui {

// The world's weather kinds: clear, and the three the world shows with its weatherA to weatherC
// systems (C is the storm, with lightning). The stored preferences keep the number.
enum class WeatherKind : int { Clear = 0, A = 1, B = 2, C = 3 };

// The kind of a stored or given number; nothing outside 0 to 3.
inline std::optional<WeatherKind> WeatherKindFromNumber(int number)
{
    if (number < static_cast<int>(WeatherKind::Clear) || number > static_cast<int>(WeatherKind::C))
        return std::nullopt;
    return static_cast<WeatherKind>(number);
}

// The world's weather, which follows its schedule unless overridden. The world implements it.
// Main thread only.
class IWeatherController {
public:
    virtual ~IWeatherController() = default;

    // Forces a weather kind at a strength until cleared.
    virtual void SetWeatherOverride(WeatherKind kind, float value) = 0;
    // Gives control back to the schedule.
    virtual void ClearWeatherOverride() = 0;
};

} // namespace ui
