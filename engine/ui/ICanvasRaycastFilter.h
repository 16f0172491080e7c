#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A component on a graphic or one of its parents that may refuse a pointer hit at a point
// (a canvas group that lets pointers through, a mask that clips).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
