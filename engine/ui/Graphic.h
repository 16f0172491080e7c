#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class RectTransform;

// The base of everything an interface draws: a colour, a material, and whether it stops
// pointers (raycastTarget). It holds what a renderer would draw; nothing is drawn here.
class Graphic : public Behaviour {
public:
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    // The tint that selectable transitions and toggles put over the colour. Renderer-less, it
    // reaches the target at once; duration and time scale are accepted for the caller's sake.
    Color crossFadeColor() const { return m_tint; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above it, or null.
    Canvas* canvas() const;
    CanvasRenderer* canvasRenderer() const;

    // Whether a pointer at the point may hit this graphic, as far as the components on it and
    // above it decide (canvas groups, masks; a canvas that overrides sorting ends the walk). The
    // rectangle test itself belongs to the raycaster.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Sizes the rectangle to the content's own size, where the content has one.
    virtual void SetNativeSize() { }

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    std::shared_ptr<Material> m_material;
    bool m_raycastTarget = true;
};

} // namespace engine
