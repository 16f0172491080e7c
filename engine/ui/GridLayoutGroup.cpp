#include "engine/ui/GridLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Without overflow: `by` may be INT_MAX when cells take no room.
int CeilDiv(int count, int by) { return by > 0 ? count / by + (count % by != 0 ? 1 : 0) : count; }

} // namespace

int GridLayoutGroup::FlexibleCount(int axis, float available) const
{
    const float step = m_cellSize[axis] + m_spacing[axis];
    if (step <= 0.0f)
        return INT_MAX;
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    return std::max(1, Mathf::FloorToInt((available - padding + m_spacing[axis] + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    }
    const float padding = static_cast<float>(this->padding().horizontal());
    const float step = m_cellSize.x + m_spacing.x;
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - m_spacing.x,
        padding + step * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        const RectTransform* self = rectTransform();
        const float width = self ? self->rect().width : 0.0f;
        minRows = CeilDiv(count, std::min(FlexibleCount(0, width), std::max(count, 1)));
    }
    const float space = static_cast<float>(padding().vertical()) + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows)
        - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    // Sizes first; every position waits for the vertical pass, when both axes are known.
    for (RectTransform* child : rectChildren()) {
        child->SetAnchorMin(Vector2(0.0f, 1.0f));
        child->SetAnchorMax(Vector2(0.0f, 1.0f));
        child->SetSizeDelta(m_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    const RectTransform* self = rectTransform();
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (!self || count == 0)
        return;
    const Vector2 size = self->rect().size();

    int columns = 1;
    int rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = count > columns ? CeilDiv(count, columns) : 1;
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = count > rows ? CeilDiv(count, rows) : 1;
    } else {
        columns = FlexibleCount(0, size.x);
        rows = FlexibleCount(1, size.y);
    }

    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int perMainAxis = 0;
    int actualColumns = 0;
    int actualRows = 0;
    if (m_startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required(
        static_cast<float>(actualColumns) * m_cellSize.x + static_cast<float>(actualColumns - 1) * m_spacing.x,
        static_cast<float>(actualRows) * m_cellSize.y + static_cast<float>(actualRows - 1) * m_spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));

    for (int i = 0; i < count; ++i) {
        int x = m_startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = m_startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
            x = actualColumns - 1 - x;
        if (cornerY == 1)
            y = actualRows - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y, 1.0f);
    }
}

} // namespace engine
