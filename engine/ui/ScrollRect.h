#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Transient.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Moves a content rectangle behind a viewport by dragging, by the scroll wheel or from code.
// Normalized positions run 0..1 per axis over the part of the content that does not fit: 0 is
// the left or bottom edge, 1 the right or top edge (a vertical list starts at 1). Content
// smaller than the viewport counts as viewport-sized, aligned by its pivot. With Clamped
// movement the content stays within bounds, with Elastic it springs back after a drag, and
// inertia carries a released drag on with decelerationRate per second. onValueChanged is raised
// in LateUpdate when the content moved or the bounds changed.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return m_content.get(); }
    void SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }
    // The ScrollRect's own rectangle when unset.
    RectTransform* viewport() const { return m_viewport.get(); }
    void SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float value) { m_elasticity = value; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float value) { m_decelerationRate = value; }
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float value) { m_scrollSensitivity = value; }
    Vector2 velocity() const { return m_state->velocity; }
    void SetVelocity(Vector2 velocity) { m_state->velocity = velocity; }
    void StopMovement() { m_state->velocity = Vector2::zero(); }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Boxes {
        Bounds view;
        Bounds content;
    };
    struct State {
        Vector2 velocity;
        bool dragging = false;
        Vector2 pointerStartLocal;
        Vector2 contentStartPosition;
        Vector2 previousPosition;
        Bounds previousView;
        Bounds previousContent;
        bool havePrevious = false;
    };
    // The viewport and the content (grown to the viewport where smaller) in viewport space.
    Boxes GetBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to be back within bounds after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    Transient<State> m_state;
};

} // namespace engine
