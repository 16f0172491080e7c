#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"
#include "engine/core/Transient.h"

#include <vector>

namespace engine {

class Canvas;
class PointerEventData;

// Finds the graphics of its canvas under a pointer. A canvas takes pointers only with an
// enabled raycaster on it; a nested canvas needs its own. A graphic is hit when it is active
// and enabled, a raycast target, its rectangle holds the point, no canvas group or mask above it
// refuses, and (with ignoreReversedGraphics) it faces the screen.
class GraphicRaycaster : public Behaviour {
public:
    bool ignoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { m_ignoreReversedGraphics = value; }

    // Appends the hits in draw order (not sorted: the event system sorts all raycasters' hits).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // The enabled raycasters, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& enabledRaycasters();

    void OnEnable() override;
    void OnDisable() override;
    ~GraphicRaycaster() override;

private:
    bool m_ignoreReversedGraphics = true;
    Transient<bool> m_registered;
};

} // namespace engine
