#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {
class Text;
}

namespace ui {

// Makes the links of a text clickable: a click opens the id of the link under the mouse as a web
// address (foundation::WebLink: http and https only). The text is on the same object, on an overlay canvas.
class HyperlinkOpener : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> Text;

    void Awake() override;
    // The event's data is not read: the link is found under the current mouse position.
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace ui
