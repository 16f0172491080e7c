#pragma once

#include "engine/math/Vector3.h"

#include <optional>

namespace world {

// The battle board's camera as the world's set-ups place it. The board camera implements it.
class IBoardCameraView {
public:
    virtual ~IBoardCameraView() = default;
    // Takes the view from the position and Euler angles (degrees); without a distance, the
    // camera's farthest one.
    virtual void SetView(engine::Vector3 position, engine::Vector3 angles, std::optional<float> distance) = 0;
};

} // namespace world
