#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

// What a renderer would draw a graphic with on top of its own colour: a tint and an alpha that
// transitions and fades set, and a cull flag. Graphics work without one.
class CanvasRenderer : public Component {
public:
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = Mathf::Clamp01(alpha); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool cull() const { return m_cull; }
    void SetCull(bool cull) { m_cull = cull; }

private:
    Color m_color = Color::white();
    bool m_cull = false;
};

} // namespace engine
