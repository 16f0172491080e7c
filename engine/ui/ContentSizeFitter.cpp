/*
 * Resizes the object's own RectTransform on one axis, 0 horizontal or 1 vertical, and leaves it
 * alone when that axis is unconstrained.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis)
{
    const FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (mode == FitMode::Unconstrained || !rect)
        return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    // The axis number is cast directly, so RectTransform::Axis must number horizontal 0 and
    // vertical 1.
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace engine
