/*
 * Builds sprites over part of a texture: Create checks its arguments and then calls the
 * constructor, which takes what it is given unchecked.
 */
#include "engine/content/Sprite.h"

#include "engine/content/Texture2D.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
    float pixelsPerUnit, Vector4 border)
{
    if (!texture) {
        Debug::LogError("Sprite::Create needs a texture");
        return nullptr;
    }
    // The edges may touch: on a texture 64 wide an xMax of 64 passes and 65 is refused. A NaN in
    // the rectangle fails these comparisons and is refused too.
    const bool inside = rect.x >= 0.0f && rect.y >= 0.0f && rect.width >= 0.0f && rect.height >= 0.0f
        && rect.xMax() <= static_cast<float>(texture->width()) && rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Debug::LogError("Sprite::Create: the rectangle lies outside the " + std::to_string(texture->width()) + " x "
            + std::to_string(texture->height()) + " texture " + texture->name());
        return nullptr;
    }
    // The negated test refuses NaN along with zero and negative values.
    if (!(pixelsPerUnit > 0.0f)) {
        Debug::LogError("Sprite::Create: pixelsPerUnit must be positive");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

// The Object base is initialised before the members, so the name is read before the texture is
// moved into m_texture.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 normalizedPivot, float pixelsPerUnit,
    Vector4 border)
    : Object(texture ? texture->name() : std::string())
    , m_texture(std::move(texture))
    , m_rect(rect)
    , m_normalizedPivot(normalizedPivot)
    , m_pixelsPerUnit(pixelsPerUnit)
    , m_border(border)
{
}

void Sprite::DestroyNow()
{
    m_texture.reset();
    Object::DestroyNow();
}

} // namespace engine
