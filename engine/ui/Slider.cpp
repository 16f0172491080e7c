/*
 * Keeps a value inside a range and shows it through the anchors of a fill and a handle rectangle.
 * Values from code, from a changed limit and from the pointer all end in Set, which clamps,
 * stores, redraws and then raises the event. Pointer input is first turned into a fraction of the
 * track and goes through SetNormalizedValue, so it obeys the same rules. Setters that change how
 * the value is shown call UpdateVisuals themselves, because Set does nothing when the value stays
 * the same.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

float Slider::Clamp(float value) const
{
    // The limits may be given in either order: with a minimum of 10 and a maximum of 0 the value
    // is still held between 0 and 10.
    const float low = std::min(m_minValue, m_maxValue);
    const float high = std::max(m_minValue, m_maxValue);
    float clamped = Mathf::Clamp(value, low, high);
    if (m_wholeNumbers)
        clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamp(value);
    if (clamped == m_value)
        return;
    // The value is stored and drawn before the event is raised, so a listener that reads the
    // slider sees the new state.
    m_value = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const
{
    // Equal limits leave no span to divide by, so the fraction is defined as 0.
    if (Mathf::Approximately(m_minValue, m_maxValue))
        return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_minValue, m_maxValue, value)); }

void Slider::SetLimit(float& limit, float value)
{
    if (value == limit)
        return;
    limit = m_wholeNumbers ? Mathf::Round(value) : value;
    Set(m_value, true);
    // Set returns early when the value did not move, yet its fraction may have: a value of 5 goes
    // from 0.5 to 0.25 when the range 0 to 10 becomes 0 to 20.
    UpdateVisuals();
}

void Slider::SetMinValue(float value) { SetLimit(m_minValue, value); }
void Slider::SetMaxValue(float value) { SetLimit(m_maxValue, value); }

void Slider::SetWholeNumbers(bool value)
{
    if (value == m_wholeNumbers)
        return;
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction)
{
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

int Slider::axis() const
{
    return (m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reversed() const
{
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals()
{
    const int along = axis();
    // Anchors count from the left and the bottom, so the two reversed directions mirror the
    // fraction.
    const float shown = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = m_fillRect.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        // The fill grows from the end where the value is lowest. At a fraction of 0.25 from right
        // to left, shown is 0.75 and the fill spans 0.75 to 1.
        if (reversed())
            low[along] = shown;
        else
            high[along] = shown;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = m_handleRect.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        low[along] = high[along] = shown;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The track is the parent of the handle (or of the fill), else the slider itself.
    const RectTransform* track = nullptr;
    for (const RectTransform* part : { m_handleRect.get(), m_fillRect.get() }) {
        if (!track && part)
            track = dynamic_cast<const RectTransform*>(part->parent());
    }
    if (!track)
        track = dynamic_cast<const RectTransform*>(&transform());
    if (!track)
        return;
    const int along = axis();
    const Rect area = track->rect();
    // A track without length would make the division below meaningless.
    if (area.size()[along] <= 0.0f)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, nullptr, local))
        return;
    // With a track that starts at -50 and is 200 long, a local coordinate of 0 gives 50 / 200 =
    // 0.25. Points beyond the ends are held at 0 or 1.
    const float fraction = Mathf::Clamp01((local[along] - area.position()[along]) / area.size()[along]);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData))
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

} // namespace engine
