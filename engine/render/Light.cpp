/*
 * Clamps intensity, range and spot angle on the way in, so their getters return stored values
 * without further checks.
 */
#include "engine/render/Light.h"

namespace engine {

Light::Light() = default;

Light::~Light() = default;

void Light::SetIntensity(float intensity) { m_intensity = Mathf::Max(intensity, 0.0f); }

void Light::SetRange(float range) { m_range = Mathf::Max(range, 0.0f); }

void Light::SetSpotAngle(float degrees) { m_spotAngle = Mathf::Clamp(degrees, 1.0f, 179.0f); }

} // namespace engine
