/*
 * Creates a raw image that raises Clicked with the pointer data, and lets its texture be changed.
 * The image component is looked up at each use instead of being stored, so its absence shows up
 * only when a texture is set.
 */
#include "ui/widgets/ClickableImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "ui/TextConstantsPanels.h"

#include <string>

namespace ui {

ClickableImage& ClickableImage::Create(engine::Transform& parent)
{
    engine::GameObject& object = engine::CreateUIObject(std::string(TextConstants::ClickableImageName), &parent);
    // SetTexture depends on this component being on the same object.
    object.AddComponent<engine::RawImage>();
    return object.AddComponent<ClickableImage>();
}

void ClickableImage::OnPointerClick(engine::PointerEventData& eventData) { Clicked.Raise(eventData); }

void ClickableImage::SetTexture(std::shared_ptr<engine::Texture> texture)
{
    // Without the image the texture is dropped and only the log tells of it.
    if (auto* image = Image())
        image->SetTexture(std::move(texture));
    else
        engine::Debug::LogError(TextConstants::ClickableImageMissing);
}

engine::RawImage* ClickableImage::Image() const { return GetComponent<engine::RawImage>(); }

} // namespace ui
