#pragma once

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>

namespace engine {

class Texture2D;

// A rectangle of a texture drawn as a 2D image (UI images, icons). The sprite shares its texture;
// the rectangle is in texture pixels with (0, 0) at the bottom-left of the texture.
class Sprite : public Object {
public:
    // `pivot` is normalised to the rectangle ((0.5, 0.5) is its centre). Returns null with a
    // logged error for a null texture, a rectangle that does not lie inside the texture, or a
    // pixelsPerUnit that is not positive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
        float pixelsPerUnit = 100.0f, Vector4 border = Vector4::zero());

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 normalizedPivot, float pixelsPerUnit,
        Vector4 border);

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    // The pivot in pixels from the bottom-left of the rectangle.
    Vector2 pivot() const { return { m_normalizedPivot.x * m_rect.width, m_normalizedPivot.y * m_rect.height }; }
    // The pivot as given to Create: a fraction of the rectangle.
    Vector2 normalizedPivot() const { return m_normalizedPivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // Nine-slice border in pixels: left, bottom, right, top.
    Vector4 border() const { return m_border; }

protected:
    // Drops the texture reference; the texture itself lives on with its other owners.
    void DestroyNow() override;

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_normalizedPivot;
    float m_pixelsPerUnit = 100.0f;
    Vector4 m_border;
};

} // namespace engine
