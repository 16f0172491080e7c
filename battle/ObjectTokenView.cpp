/*
 * Forwards clicks on the object's Button to Clicked once Start has run, and moves the token
 * through its RectTransform; when the component is absent, either step does nothing.
 */
#include "battle/ObjectTokenView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace battle {

void ObjectTokenView::Start()
{
    auto* button = GetComponent<engine::Button>();
    if (!button)
        return;
    // The listener tests this reference at each click instead of relying on a bare this.
    const engine::Ref<ObjectTokenView> self(this);
    (void)button->onClick.AddListener([self] {
        if (self && !self->Clicked.Empty())
            self->Clicked.Raise();
    });
}

void ObjectTokenView::SetPosition(engine::Vector2 position)
{
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(position);
}

} // namespace battle
