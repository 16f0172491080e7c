/*
 * Sets the marker on every Init call, but connects the Button's clicks to Clicked on the first
 * call only.
 */
#include "battle/UnitTokenView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <utility>

namespace battle {

void UnitTokenView::Init(bool showMarker)
{
    if (Marker)
        Marker->SetActive(showMarker);
    // The exchange sets the flag and returns its old value, so a repeated Init adds no second
    // listener and one click raises Clicked once.
    if (std::exchange(m_listening.value, true))
        return;
    auto* button = GetComponent<engine::Button>();
    if (!button)
        return;
    const engine::Ref<UnitTokenView> self(this);
    (void)button->onClick.AddListener([self] {
        if (self && !self->Clicked.Empty())
            self->Clicked.Raise();
    });
}

} // namespace battle
