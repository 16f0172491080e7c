#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>

namespace engine {
class PointerEventData;
class RawImage;
class Texture;
class Transform;
} // namespace engine

namespace ui {

// A raw image that reports the pointer clicks on it. The engine RawImage sits on the same object
// (and must take pointers for the clicks to arrive). Main thread only.
class ClickableImage : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // A new object under the parent with a RawImage and a ClickableImage.
    static ClickableImage& Create(engine::Transform& parent);

    // Raised with the click's event data.
    engine::Event<const engine::PointerEventData&> Clicked;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Sets the texture of the RawImage.
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    // The RawImage on this object, or null.
    engine::RawImage* Image() const;
};

} // namespace ui
