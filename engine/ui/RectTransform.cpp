/*
 * Keeps a rectangle, described by anchors, pivot, anchored position and size delta, in step with
 * the transform's local position. Setters change the description, write the local position where
 * it is affected, and refresh the children if the rectangle changed. The last parent rectangle,
 * written position and own rectangle are remembered, and Refresh compares with them to tell a
 * changed parent from a position written by other code.
 */
#include "engine/ui/RectTransform.h"


namespace engine {
namespace {

// Exact comparison: the stored placement is compared with the very value that was written.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Runs a placement step once: a parent that re-places its children may be asked for its
// rectangle by them while it is still busy.
class Guard {
public:
    // m_entered reads the flag before the body raises it. Only the guard that found it down lowers
    // it again, so a nested guard leaves the outer one in force.
    explicit Guard(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~Guard()
    {
        if (m_entered)
            m_flag = false;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    bool entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

} // namespace

RectTransform::RectTransform() = default;


RectTransform::~RectTransform() = default;

Rect RectTransform::ParentRect() const
{
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent()))
        return parentRect->rect();
    return Rect();
}

// In a parent 200 wide, anchors 0.25 and 0.75 with a delta of 10 give 100 + 10 = 110.
Vector2 RectTransform::SizeIn(const Rect& parent) const
{
    return Vector2::Scale(parent.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
}

// The point that the anchored position is measured from, in the parent's space. For a parent from
// -100 to 100, anchors 0.25 and 0.75 lie at -50 and 50, and a pivot of 0.5 puts it at 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const
{
    const Vector2 low = parent.min() + Vector2::Scale(parent.size(), m_anchorMin);
    const Vector2 high = parent.min() + Vector2::Scale(parent.size(), m_anchorMax);
    return low + Vector2::Scale(high - low, m_pivot);
}

// The reverse of PlaceInParent: the local position stays and the anchored position is worked out
// from it.
void RectTransform::AdoptLocalPosition()
{
    Guard guard(m_refreshing);
    m_parentRect = ParentRect();
    m_placedLocalPosition = localPosition();
    m_anchoredPosition = Vector2(localPosition()) - AnchorReference(m_parentRect);
}

void RectTransform::PlaceInParent()
{
    const Vector2 placed = AnchorReference(m_parentRect) + m_anchoredPosition;
    const Vector3 local(placed, localPosition().z);
    // Recorded before the write, so that OnTransformChanged finds the two equal and does not adopt
    // the position as a foreign one.
    m_placedLocalPosition = local;
    if (!Same(localPosition(), local))
        SetLocalPosition(local);
}

void RectTransform::PropagateIfResized()
{
    const Vector2 size = SizeIn(m_parentRect);
    const Rect own(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
    // The offset is compared as well as the size, so a new pivot also reaches the children. An
    // unchanged rectangle ends the descent.
    if (own == m_lastRect)
        return;
    m_lastRect = own;
    for (size_t i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i)))
            child->Refresh();
    }
}

void RectTransform::Refresh()
{
    Guard guard(m_refreshing);
    if (!guard.entered())
        return;
    const Rect parent = ParentRect();
    // Tested before the parent's change: if both happened, the position written from outside is
    // kept rather than overwritten by a new placement.
    if (!Same(localPosition(), m_placedLocalPosition)) {
        // Written from outside (a transform replaced by this one, a copy): keep where it is.
        m_parentRect = parent;
        m_placedLocalPosition = localPosition();
        m_anchoredPosition = Vector2(localPosition()) - AnchorReference(parent);
    } else if (parent != m_parentRect) {
        m_parentRect = parent;
        PlaceInParent();
    }
    PropagateIfResized();
}

void RectTransform::OnTransformChanged()
{
    // Called for every change up the chain too; only a new local position of this transform is
    // adopted, an ancestor's move leaves the placement as it is.
    if (!Same(localPosition(), m_placedLocalPosition))
        AdoptLocalPosition();
}

void RectTransform::OnParentChanged() { Refresh(); }

void RectTransform::InternalActivated() { Refresh(); }

Vector2 RectTransform::anchoredPosition() const
{
    RefreshConst();
    return m_anchoredPosition;
}

void RectTransform::SetShape(Vector2 RectTransform::*field, Vector2 value)
{
    // Takes in a position written from outside before PlaceInParent would overwrite it.
    Refresh();
    this->*field = value;
    PlaceInParent();
    PropagateIfResized();
}

void RectTransform::SetAnchorMin(Vector2 value) { SetShape(&RectTransform::m_anchorMin, value); }
void RectTransform::SetAnchorMax(Vector2 value) { SetShape(&RectTransform::m_anchorMax, value); }
void RectTransform::SetPivot(Vector2 value) { SetShape(&RectTransform::m_pivot, value); }

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Refresh();
    m_anchoredPosition = value;
    PlaceInParent();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    Refresh();
    m_sizeDelta = value;
    // The anchor reference does not depend on the size delta, so the local position needs no
    // update.
    PropagateIfResized();
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    const Vector2 offset = value - offsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += Vector2::Scale(offset, Vector2::one() - m_pivot);
    PlaceInParent();
    PropagateIfResized();
}

// From the same start, a high offset of 26 gives delta 26 and position 13, and the low one stays
// at 0.
void RectTransform::SetOffsetMax(Vector2 value)
{
    const Vector2 offset = value - offsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += Vector2::Scale(offset, m_pivot);
    PlaceInParent();
    PropagateIfResized();
}

// The pivot is the origin: width 100 with pivot 0.25 runs from -25 to 75.
Rect RectTransform::rect() const
{
    RefreshConst();
    const Vector2 size = SizeIn(m_parentRect);
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Refresh();
    const int i = static_cast<int>(axis);
    Vector2 delta = m_sizeDelta;
    // SizeIn solved for the delta: a size of 130 in a parent of 200 with anchors 0.5 apart needs
    // 130 - 100 = 30.
    delta[i] = size - m_parentRect.size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    Refresh();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    m_anchorMin[axis] = anchor;
    m_anchorMax[axis] = anchor;
    m_sizeDelta[axis] = size;
    // Both anchors sit on the edge, and the pivot is placed from there. Inset 10, size 40 and
    // pivot 0.5 give 30 from the left, or -30 from the right, which covers -50 to -10.
    m_anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
    PlaceInParent();
    PropagateIfResized();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    // Callers can rely on this order: low corner first, then up the low x side, across, and down
    // the high x side.
    return { Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
        Vector3(r.xMax(), r.yMin()) };
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    auto corners = GetLocalCorners();
    for (auto& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

} // namespace engine
