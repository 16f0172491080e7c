#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

// The transform of an interface element: a rectangle placed in its parent's rectangle.
// The anchors are fractions of the parent's rectangle (both corners equal: a fixed point;
// apart: the edges stretch with the parent). sizeDelta is the size beyond the anchors' span,
// anchoredPosition the pivot's offset from the anchor point that the pivot picks between the
// anchor corners. The local position follows from these and the parent's rectangle; setting the
// local position directly moves the anchored position. Moving to a new parent keeps the
// anchored position (the rectangle is placed by its anchors there), unless the move keeps the
// world position and that gives a new local position, which is then adopted. A parent that is
// not a RectTransform counts as an empty rectangle at its origin (a root canvas sizes itself
// that way).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space, measured from the pivot.
    Rect rect() const;
    // Keeps the anchors and sets sizeDelta so that the rectangle gets `size` along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent at `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Brings the placement up to date with the parent's rectangle now (it also follows lazily).
    void ForceUpdateRectTransforms() { Refresh(); }

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void InternalActivated() override;

private:
    Rect ParentRect() const;
    Vector2 SizeIn(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;
    // Adopts a local position written from outside as the new anchored position.
    void AdoptLocalPosition();
    // Writes the local position that the anchored position gives in the parent's rectangle.
    void PlaceInParent();
    // After this rectangle changed size or shape, children re-place themselves in it.
    void PropagateIfResized();
    // Sets an anchor or the pivot: the rectangle moves and may change size.
    void SetShape(Vector2 RectTransform::*field, Vector2 value);
    void Refresh();
    void RefreshConst() const { const_cast<RectTransform*>(this)->Refresh(); }

    Vector2 m_anchorMin { 0.5f, 0.5f };
    Vector2 m_anchorMax { 0.5f, 0.5f };
    Vector2 m_pivot { 0.5f, 0.5f };
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta { 100.0f, 100.0f };
    // The parent's rectangle and the local position that the placement was last computed with.
    Rect m_parentRect;
    Vector3 m_placedLocalPosition;
    Rect m_lastRect { -50.0f, -50.0f, 100.0f, 100.0f };
    engine::Transient<bool> m_refreshing;
};

} // namespace engine
