#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// The numbers are the ones scene data and game code use (directional is 1, soft shadows 2).
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light source. Intensity and range are never negative and the spot angle stays within
// 1..179 degrees: values outside are clamped.
class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    LightType type() const { return m_type; }
    void SetType(LightType type) { m_type = type; }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float intensity);
    float range() const { return m_range; }
    void SetRange(float range);
    float spotAngle() const { return m_spotAngle; }
    void SetSpotAngle(float degrees);
    LightShadows shadows() const { return m_shadows; }
    void SetShadows(LightShadows shadows) { m_shadows = shadows; }
    float shadowStrength() const { return m_shadowStrength; }
    void SetShadowStrength(float strength) { m_shadowStrength = Mathf::Clamp01(strength); }
    // The layers this light lights (bit n for layer n); everything by default.
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }

private:
    LightType m_type = LightType::Point;
    Color m_color = Color::white();
    float m_intensity = 1.0f;
    float m_range = 10.0f;
    float m_spotAngle = 30.0f;
    float m_shadowStrength = 1.0f;
    LightShadows m_shadows = LightShadows::None;
    int m_cullingMask = -1;
};

} // namespace engine
