#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/core/Transient.h"

#include <vector>

namespace engine {

class RectTransform;

// The base of the groups that place their children: the active children that do not ignore
// layout, in sibling order. A group reports the size its children need (so groups nest and
// size fitters can fit it) and drives its children's anchors (to the top-left corner), sizes
// and positions.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return m_padding; }
    void SetPadding(RectOffset padding) { m_padding = padding; }
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMin[0]; }
    float preferredWidth() const override { return m_totalPreferred[0]; }
    float flexibleWidth() const override { return m_totalFlexible[0]; }
    float minHeight() const override { return m_totalMin[1]; }
    float preferredHeight() const override { return m_totalPreferred[1]; }
    float flexibleHeight() const override { return m_totalFlexible[1]; }

protected:
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren.value; }
    RectTransform* rectTransform() const;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    // Where content of `requiredSpaceWithoutPadding` starts along the axis, for the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis (vertical counts from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the top-left corner of the padding edge along the axis; with a
    // size the child also gets that size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    float m_totalMin[2] = { 0.0f, 0.0f };
    float m_totalPreferred[2] = { 0.0f, 0.0f };
    float m_totalFlexible[2] = { 0.0f, 0.0f };
    // Gathered at the start of each rebuild; valid only during it.
    Transient<std::vector<RectTransform*>> m_rectChildren;
};

} // namespace engine
