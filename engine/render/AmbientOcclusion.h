#pragma once

#include "engine/math/Color.h"
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class AmbientOcclusion : public PostProcessEffect<AmbientOcclusion> {
public:
    static constexpr const char* kName = "AmbientOcclusion";

    Parameter<float> intensity {0.0f};
    // World units sampled around each pixel.
    Parameter<float> radius {0.25f};
    Parameter<Color> color {Color::black()};
};

} // namespace engine
