/*
 * Sizes the graphic to the shown part of its texture: 256 by 128 pixels at half uv width gives 128
 * by 128.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize()
{
    RectTransform* rect = rectTransform();
    if (!rect || !m_texture)
        return;
    // With equal anchors the size delta is the whole size, whatever the parent measures.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(static_cast<float>(m_texture->width()) * m_uvRect.width,
        static_cast<float>(m_texture->height()) * m_uvRect.height));
}

} // namespace engine
