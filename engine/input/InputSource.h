#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

// Where the frame about to run stands: `frame` is the frame count its behaviours will read,
// `realTime` the real time (seconds since start-up) at which it begins.
struct InputClock {
    int frame = 1;
    double realTime = 0.0;
};

// What feeds the input state: a window, a test, a scripted run. Polled once per frame, in the
// frame's input step, on the main thread.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends, in the order they happened, the events that belong to the frame about to run.
    virtual void Poll(const InputClock& clock, std::vector<InputEvent>& events) = 0;
    virtual bool touchSupported() const { return false; }
};

} // namespace engine
