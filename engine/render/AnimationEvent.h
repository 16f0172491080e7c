#pragma once

#include <string>

namespace engine {

// A call placed on a clip's timeline: when playback passes `time` (seconds into the clip) the
// animator hands the event to its receiver.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

} // namespace engine
