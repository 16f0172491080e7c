/*
 * Left clicks and Submit both end in Press, so one interactability check guards onClick whichever
 * way the button is triggered.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press()
{
    if (!IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

} // namespace engine
