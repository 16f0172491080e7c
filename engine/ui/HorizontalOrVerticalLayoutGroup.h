#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in a row or a column, `spacing` apart. Along the group's axis each child
// gets a size between its minimum and preferred size as the room allows, plus a share of any
// room left in proportion to its flexible size (childForceExpand makes every child at least 1
// flexible). Across the axis a child fills the room up to its preferred size, or all of it when
// it is flexible. With childControl off a child keeps its own size and is only placed; with
// childScale its scale counts in the sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, m_isVertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, m_isVertical); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, m_isVertical); }

    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { m_childForceExpandWidth = value; }
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { m_childForceExpandHeight = value; }
    bool childControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool value) { m_childControlWidth = value; }
    bool childControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool value) { m_childControlHeight = value; }
    bool childScaleWidth() const { return m_childScaleWidth; }
    void SetChildScaleWidth(bool value) { m_childScaleWidth = value; }
    bool childScaleHeight() const { return m_childScaleHeight; }
    void SetChildScaleHeight(bool value) { m_childScaleHeight = value; }
    bool reverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool value) { m_reverseArrangement = value; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : m_isVertical(isVertical) { }
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
    float ScaleOf(const RectTransform& child, int axis) const;

    float m_spacing = 0.0f;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;
    bool m_isVertical;
};

} // namespace engine
