#pragma once

#include "engine/math/Color.h"
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

enum class GradingMode { LowDefinitionRange = 0, HighDefinitionRange = 1, External = 2 };
enum class Tonemapper { None = 0, Neutral = 1, ACES = 2, Custom = 3 };

class ColorGrading : public PostProcessEffect<ColorGrading> {
public:
    static constexpr const char* kName = "ColorGrading";

    Parameter<GradingMode> gradingMode {GradingMode::HighDefinitionRange};
    Parameter<Tonemapper> tonemapper {Tonemapper::None};
    // White balance, -100..100.
    Parameter<float> temperature {0.0f};
    Parameter<float> tint {0.0f};
    // -100..100, 0 leaves the image as it is.
    Parameter<float> saturation {0.0f};
    Parameter<float> contrast {0.0f};
    Parameter<float> postExposure {0.0f};
    Parameter<Color> colorFilter {Color::white()};
};

} // namespace engine
