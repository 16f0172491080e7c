/*
 * Declares the settings of a vignette as typed parameters, each with its default value, and
 * contains no drawing code.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

enum class VignetteMode { Classic = 0, Masked = 1 };

class Vignette : public PostProcessEffect<Vignette> {
public:
    // A compile-time constant, so the name can be read without an instance.
    static constexpr const char* kName = "Vignette";

    Parameter<VignetteMode> mode {VignetteMode::Classic};
    Parameter<Color> color {Color::black()};
    // The darkening's centre in viewport coordinates.
    Parameter<Vector2> center {Vector2 {0.5f, 0.5f}};
    Parameter<float> intensity {0.0f};
    Parameter<float> smoothness {0.2f};
    Parameter<float> roundness {1.0f};
    Parameter<bool> rounded {false};
};

} // namespace engine
