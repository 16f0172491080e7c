#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

// Clips the graphics below it to its rectangle: drawing (for a renderer) and pointer hits.
// A scroll view's viewport uses one so that rows scrolled out of view take no clicks.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

} // namespace engine
