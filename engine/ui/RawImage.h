#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// A graphic that shows a whole texture, or the part of it that uvRect names (in 0..1 units).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    Rect uvRect() const { return m_uvRect; }
    void SetUvRect(Rect rect) { m_uvRect = rect; }

    // The texture's size in pixels times the part of it shown.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect { 0.0f, 0.0f, 1.0f, 1.0f };
};

} // namespace engine
