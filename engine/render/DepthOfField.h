#pragma once

#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class DepthOfField : public PostProcessEffect<DepthOfField> {
public:
    static constexpr const char* kName = "DepthOfField";

    // Distance to the point of focus, in world units.
    Parameter<float> focusDistance {10.0f};
    // The f-stop: smaller apertures blur more.
    Parameter<float> aperture {5.6f};
    // Millimetres; longer lenses blur more.
    Parameter<float> focalLength {50.0f};
};

} // namespace engine
