#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Scales the canvas on its object by a constant factor (interface units per screen pixel is
// 1 / scaleFactor), applied when enabled, when set and every frame. While it is disabled the
// canvas keeps the factor it last had.
class CanvasScaler : public Behaviour {
public:
    float scaleFactor() const { return m_scaleFactor; }
    // Must be above 0.
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

} // namespace engine
