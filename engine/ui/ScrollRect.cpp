/*
 * Scrolls by writing the content's anchored position: drags and the wheel do so as their events
 * arrive, and LateUpdate carries on the motion while no drag is active. Both paths rest on
 * GetBounds, which measures viewport and content in viewport space, and on CalculateOffset, which
 * turns those boxes into the correction that brings the content back to an edge. The velocity in
 * m_state links the phases: LateUpdate measures it during a drag and spends it afterwards. Change
 * events come from comparing the boxes and position with those stored by the previous LateUpdate.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {
namespace {

// How far an elastic drag goes past the edge: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize)
{
    // A view without extent would lead to a division by zero below.
    if (viewSize <= 0.0f)
        return 0.0f;
    // The result grows with the pull but stays below viewSize. A pull of 100 in a view of 200
    // gives (1 - 1 / 1.275) * 200, about 43, with the sign of the pull put back.
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize
        * Mathf::Sign(overStretching);
}

} // namespace

RectTransform* ScrollRect::viewRect() const
{
    if (RectTransform* view = m_viewport.get())
        return view;
    // Null when this object's transform is not a RectTransform, so callers test the result.
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Boxes ScrollRect::GetBounds() const
{
    Boxes boxes;
    const RectTransform* view = viewRect();
    const RectTransform* content = m_content.get();
    if (!view)
        return boxes;
    const Rect viewArea = view->rect();
    boxes.view.SetMinMax(Vector3(viewArea.min()), Vector3(viewArea.max()));
    if (!content)
        return boxes;
    // Taking the minimum and maximum over the transformed corners gives an axis-aligned box in
    // view space even when the content is scaled or rotated.
    const auto corners = content->GetWorldCorners();
    Vector3 low = view->InverseTransformPoint(corners[0]);
    Vector3 high = low;
    for (const Vector3& corner : corners) {
        const Vector3 local = view->InverseTransformPoint(corner);
        low = Vector3::Min(low, local);
        high = Vector3::Max(high, local);
    }
    Vector3 size = high - low;
    Vector3 center = (low + high) * 0.5f;
    const Vector3 viewSize = boxes.view.size();
    const Vector2 pivot = content->pivot();
    // Later code relies on the content box being at least as large as the view. The centre shifts
    // so that the pivot's side stays put: content spanning -100..0 with pivot 1 in a view 300 high
    // has an excess of 200, so its centre goes from -50 to -150 and the box spans -300..0, its top
    // unmoved.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        if (excess > 0.0f) {
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewSize[axis];
        }
    }
    boxes.content = Bounds(center, size);
    return boxes;
}

float ScrollRect::NormalizedOnAxis(int axis) const
{
    if (!m_content)
        return 0.0f;
    const Boxes boxes = GetBounds();
    const float contentSize = boxes.content.size()[axis];
    const float viewSize = boxes.view.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return boxes.view.min()[axis] > boxes.content.min()[axis] ? 1.0f : 0.0f;
    // Content of 500 in a view of 200, with its lower edge 100 below the view's, gives 100 / 300,
    // about 0.33.
    return (boxes.view.min()[axis] - boxes.content.min()[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
Vector2 ScrollRect::normalizedPosition() const { return { NormalizedOnAxis(0), NormalizedOnAxis(1) }; }

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_content.get();
    if (!content)
        return;
    const Boxes boxes = GetBounds();
    const float hidden = boxes.content.size()[axis] - boxes.view.size()[axis];
    // At 0 the lower edges line up; at 1 the content starts `hidden` below the view, which lines
    // up the upper edges. The value is not clamped.
    const float wantedMin = boxes.view.min()[axis] - value * hidden;
    Vector3 local = content->localPosition();
    const float moved = local[axis] + wantedMin - boxes.content.min()[axis];
    // Leftover velocity would carry the content away from the position just set, so it is cleared
    // with the move. A difference of 0.01 or less leaves both alone.
    if (Mathf::Abs(local[axis] - moved) > 0.01f) {
        local[axis] = moved;
        content->SetLocalPosition(local);
        m_state->velocity[axis] = 0.0f;
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted || !m_content)
        return offset;
    const Boxes boxes = GetBounds();
    Vector2 low(boxes.content.min());
    Vector2 high(boxes.content.max());
    const Vector2 viewLow(boxes.view.min());
    const Vector2 viewHigh(boxes.view.max());
    if (m_horizontal) {
        low.x += delta.x;
        high.x += delta.x;
        const float minOffset = viewLow.x - low.x;
        const float maxOffset = viewHigh.x - high.x;
        // A gap at the left edge is tested first. With a view of 0..200 and content moved to
        // 30..530, minOffset is -30, the move that closes the gap. The 0.001 margin keeps rounding
        // errors from counting as out of bounds.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_vertical) {
        low.y += delta.y;
        high.y += delta.y;
        const float minOffset = viewLow.y - low.y;
        const float maxOffset = viewHigh.y - high.y;
        // A list shorter than the view sticks to the top.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_content.get();
    if (!content)
        return;
    const Vector2 current = content->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller computed for it.
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    if (position != current)
        content->SetAnchoredPosition(position);
}

bool ScrollRect::MayDrag(const PointerEventData& eventData) const
{
    return eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && m_content;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // Catches content that is still coasting.
    if (eventData.button == PointerEventData::InputButton::Left)
        m_state->velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    const RectTransform* view = viewRect();
    if (!MayDrag(eventData) || !view)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, local))
        return;
    // OnDrag works from this pair of start values, so both are taken at the same moment, and only
    // once the screen point could be projected.
    m_state->pointerStartLocal = local;
    m_state->contentStartPosition = m_content->anchoredPosition();
    m_state->dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    const RectTransform* view = viewRect();
    if (!m_state->dragging || !MayDrag(eventData) || !view)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, local))
        return;
    // Measuring from the start of the drag rather than from the last event keeps the elastic
    // reduction from adding up over many events.
    Vector2 position = m_state->contentStartPosition + (local - m_state->pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    // This puts the content exactly on its edge, the final result for Clamped. Elastic then gives
    // part of it back: an offset of -100 in a view of 200 is reduced by about 43, leaving the
    // content 43 past the edge.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        const Vector3 viewSize = GetBounds().view.size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f)
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    // The velocity stays, for LateUpdate to use.
    if (eventData.button == PointerEventData::InputButton::Left)
        m_state->dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || !m_content)
        return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away from the user scrolls towards the top: the content moves down.
    delta.y *= -1.0f;
    // When one axis is locked, the stronger wheel direction drives the free one: here (3, -1)
    // becomes (0, 3).
    if (m_vertical && !m_horizontal) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_horizontal && !m_vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = m_content->anchoredPosition() + delta * m_scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate pulls it back.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = m_content.get();
    if (!content)
        return;
    State& state = m_state.value;
    const float deltaTime = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!state.dragging && deltaTime > 0.0f && (offset != Vector2::zero() || state.velocity != Vector2::zero())) {
        const Vector2 current = content->anchoredPosition();
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            if (m_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                // SmoothDamp updates speed through its reference. Starting from the current
                // velocity lets a released drag flow into the spring without a jump.
                float speed = state.velocity[axis];
                position[axis] = Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed, m_elasticity,
                    Mathf::Infinity, deltaTime);
                state.velocity[axis] = Mathf::Abs(speed) < 1.0f ? 0.0f : speed;
            } else if (m_inertia) {
                // The power makes the decay independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 falls to about 367 after half a second and 135 after a full one.
                // The cut-off below 1 ends the coasting.
                state.velocity[axis] *= std::pow(m_decelerationRate, deltaTime);
                if (Mathf::Abs(state.velocity[axis]) < 1.0f)
                    state.velocity[axis] = 0.0f;
                position[axis] += state.velocity[axis] * deltaTime;
            } else {
                state.velocity[axis] = 0.0f;
            }
        }
        if (m_movementType == MovementType::Clamped)
            position += CalculateOffset(position - current);
        SetContentAnchoredPosition(position);
    }
    // previousPosition still holds the last frame's value, so this must run before it is
    // overwritten below. Blending evens out jerky pointer steps: a frame of 0.02 seconds goes a
    // fifth of the way to the new speed.
    if (state.dragging && m_inertia && deltaTime > 0.0f) {
        const Vector2 moved = (content->anchoredPosition() - state.previousPosition) / deltaTime;
        state.velocity = Vector2::Lerp(state.velocity, moved, deltaTime * 10.0f);
    }

    const Boxes boxes = GetBounds();
    const Vector2 position = content->anchoredPosition();
    // The first pass has nothing to compare with and only records.
    const bool changed = state.havePrevious
        && (!(boxes.view == state.previousView) || !(boxes.content == state.previousContent)
            || position != state.previousPosition);
    state.previousView = boxes.view;
    state.previousContent = boxes.content;
    state.previousPosition = position;
    state.havePrevious = true;
    // Raised after the new values are stored, so a move made by a listener counts as a fresh
    // change in the next LateUpdate.
    if (changed)
        onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDisable()
{
    // A drag left set here could resume from outdated start values after the component is enabled
    // again.
    m_state->dragging = false;
    m_state->velocity = Vector2::zero();
}

} // namespace engine
