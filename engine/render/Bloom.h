#pragma once

#include "engine/math/Color.h"
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class Bloom : public PostProcessEffect<Bloom> {
public:
    static constexpr const char* kName = "Bloom";

    Parameter<float> intensity {0.0f};
    // Brightness above which pixels glow, in gamma space.
    Parameter<float> threshold {1.0f};
    Parameter<float> softKnee {0.5f};
    Parameter<float> diffusion {7.0f};
    Parameter<Color> color {Color::white()};
    Parameter<bool> fastMode {false};
};

} // namespace engine
