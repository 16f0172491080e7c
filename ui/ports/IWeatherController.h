#pragma once

namespace ui {

// The world's weather, which follows its schedule unless overridden. The world implements it.
// Main thread only.
class IWeatherController {
public:
    virtual ~IWeatherController() = default;

    // Forces a weather kind (0 to 3) at a strength until cleared.
    virtual void SetWeatherOverride(int kind, float value) = 0;
    // Gives control back to the schedule.
    virtual void ClearWeatherOverride() = 0;
};

} // namespace ui
