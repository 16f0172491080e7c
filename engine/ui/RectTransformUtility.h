#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Screen points and interface rectangles on a screen-space overlay canvas, where world space is
// screen pixels with y up from the bottom. The camera argument is for camera-space and world
// canvases, which this engine does not lay out: pass null (a camera is ignored).
class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local space
    // (origin at its pivot). False when the plane is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
        const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
        const Camera* camera, Vector3& worldPoint);
    // Inside the rectangle or on its lower and left edges.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
        const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

} // namespace engine
