#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are screen pixels, y up from the
// bottom edge. A touch is reported with phase Ended (or Canceled) in the frame it lifts and is
// gone the frame after.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
