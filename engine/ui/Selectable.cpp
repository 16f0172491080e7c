/*
 * Reduces pointer, selection and interaction conditions to one state and shows it on the target
 * graphic. The event handlers record flags in m_pointer and the setters change the configuration;
 * both then call UpdateTransition, which works the state out afresh instead of storing it.
 * Selection itself belongs to the event system: this code asks for it, and hasSelection follows
 * only from OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake()
{
    // A graphic that was assigned earlier is kept.
    if (!m_targetGraphic)
        m_targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { UpdateTransition(); }

void Selectable::OnDisable()
{
    // Flags kept from before would show a stale highlight or press when the widget is enabled
    // again.
    m_pointer.value = PointerState {};
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() == &gameObject())
        system->SetSelectedGameObject(nullptr);
    UpdateTransition();
}

void Selectable::SetInteractable(bool value)
{
    if (m_interactable == value)
        return;
    m_interactable = value;
    // A widget that takes no input gives up the selection, but only if it holds it. The pointer
    // flags stay, so one made interactable again under the pointer shows its highlight at once.
    if (!value) {
        if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() == &gameObject())
            system->SetSelectedGameObject(nullptr);
    }
    UpdateTransition();
}

bool Selectable::IsInteractable() const
{
    return m_interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(Transition transition)
{
    m_transition = transition;
    UpdateTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = Ref<Graphic>(graphic);
    UpdateTransition();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(m_targetGraphic.get()); }

void Selectable::SetColors(const ColorBlock& colors)
{
    m_colors = colors;
    UpdateTransition();
}

void Selectable::SetStateSprites(std::shared_ptr<Sprite> highlighted, std::shared_ptr<Sprite> pressed,
    std::shared_ptr<Sprite> selected, std::shared_ptr<Sprite> disabled)
{
    m_highlightedSprite = std::move(highlighted);
    m_pressedSprite = std::move(pressed);
    m_selectedSprite = std::move(selected);
    m_disabledSprite = std::move(disabled);
    // One update after the four assignments, so the image never shows a mix of old and new
    // sprites.
    UpdateTransition();
}

Selectable::SelectionState Selectable::currentSelectionState() const
{
    // The order of the tests is the priority. A selected widget under the pointer shows Selected,
    // not Highlighted. If a held pointer leaves a selected widget, the state falls from Pressed to
    // Selected, and it returns to Pressed when the pointer comes back before release.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_pointer->pointerDown && m_pointer->pointerInside)
        return SelectionState::Pressed;
    if (m_pointer->hasSelection)
        return SelectionState::Selected;
    if (m_pointer->pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateTransition()
{
    const SelectionState state = currentSelectionState();
    // None and Animation match neither branch and leave the graphic untouched.
    if (m_transition == Transition::ColorTint) {
        Graphic* graphic = m_targetGraphic.get();
        if (!graphic)
            return;
        Color tint = m_colors.normalColor;
        switch (state) {
        case SelectionState::Highlighted: tint = m_colors.highlightedColor; break;
        case SelectionState::Pressed: tint = m_colors.pressedColor; break;
        case SelectionState::Selected: tint = m_colors.selectedColor; break;
        case SelectionState::Disabled: tint = m_colors.disabledColor; break;
        // Normal keeps the tint chosen before the switch.
        case SelectionState::Normal: break;
        }
        graphic->CrossFadeColor(tint * m_colors.colorMultiplier, m_colors.fadeDuration, true, true);
    } else if (m_transition == Transition::SpriteSwap) {
        Image* target = image();
        if (!target)
            return;
        std::shared_ptr<Sprite> sprite;
        switch (state) {
        case SelectionState::Highlighted: sprite = m_highlightedSprite; break;
        case SelectionState::Pressed: sprite = m_pressedSprite; break;
        case SelectionState::Selected: sprite = m_selectedSprite; break;
        case SelectionState::Disabled: sprite = m_disabledSprite; break;
        // Normal leaves the pointer null, which takes the override away and brings back the
        // image's own sprite.
        case SelectionState::Normal: break;
        }
        target->SetOverrideSprite(std::move(sprite));
    }
}

void Selectable::Select()
{
    EventSystem* system = EventSystem::current();
    // Selecting from inside a selection change that is still under way is refused, so the two
    // cannot nest.
    if (!system || system->alreadySelecting())
        return;
    system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    // The press is recorded even when the widget takes no input; currentSelectionState reports
    // Disabled first, so it does not show.
    if (IsInteractable()) {
        if (EventSystem* system = EventSystem::current())
            system->SetSelectedGameObject(&gameObject(), &eventData);
    }
    m_pointer->pointerDown = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    // The same button test as in OnPointerDown, so releasing another button does not end a left
    // press.
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    m_pointer->pointerDown = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointer->pointerInside = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    // pointerDown is left alone, since the button may still be held.
    m_pointer->pointerInside = false;
    UpdateTransition();
}

void Selectable::OnSelect(BaseEventData&)
{
    m_pointer->hasSelection = true;
    UpdateTransition();
}

void Selectable::OnDeselect(BaseEventData&)
{
    m_pointer->hasSelection = false;
    UpdateTransition();
}

} // namespace engine
