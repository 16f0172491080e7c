/*
 * Works out a sprite's local box from its pixel rectangle, pivot and flips.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer() = default;

SpriteRenderer::~SpriteRenderer() = default;

Bounds SpriteRenderer::localBounds() const
{
    // The negated test also rejects NaN, and keeps zero out of the division below.
    if (!m_sprite || !m_sprite->IsAlive() || !(m_sprite->pixelsPerUnit() > 0.0f))
        return Bounds();
    const float unitsPerPixel = 1.0f / m_sprite->pixelsPerUnit();
    const Vector2 pivot = m_sprite->pivot();
    const Vector3 size {m_sprite->rect().width * unitsPerPixel, m_sprite->rect().height * unitsPerPixel, 0.0f};
    // With 100 x 50 pixels, 100 pixels per unit and pivot (0, 0), the centre is (0.5, 0.25);
    // flipping x makes it (-0.5, 0.25).
    Vector3 centre = size * 0.5f - Vector3 {pivot.x * unitsPerPixel, pivot.y * unitsPerPixel, 0.0f};
    if (m_flipX)
        centre.x = -centre.x;
    if (m_flipY)
        centre.y = -centre.y;
    return Bounds(centre, size);
}

} // namespace engine
