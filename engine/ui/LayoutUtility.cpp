/*
 * Settles on one size from what the layout components of an object report. The getters choose a
 * width accessor for axis 0 and a height accessor otherwise, and pass it to one shared search over
 * the components. Nothing is cached, so each call scans them again.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine {

// The highest priority wins and equals take the larger value. Reports of 100 and 120 at priority 0
// and 80 at priority 1 give 80; if the last reports -1 instead, the result is 120.
float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue)
{
    float value = defaultValue;
    int bestPriority = INT_MIN;
    const GameObject& object = rect.gameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(&component);
        if (!element || !component.IsAlive())
            continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour && !behaviour->isActiveAndEnabled())
            continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority)
            continue;
        const float reported = property(*element);
        // Skipped before bestPriority is raised, so a component with nothing to say does not shut
        // out those of lower priority.
        if (reported < 0.0f)
            continue;
        if (priority > bestPriority) {
            value = reported;
            bestPriority = priority;
        } else {
            value = std::max(value, reported);
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred = axis == 0
        ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
        : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

} // namespace engine
