#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Blend mixes the two keys around a time; Fixed holds each key's value from the key before it up
// to the key itself.
enum class GradientMode { Blend, Fixed };

// A colour over 0..1 from colour keys and, separately, alpha keys. A new gradient is opaque
// white. A plain value.
class Gradient {
public:
    Gradient();

    static constexpr size_t kMaxKeys = 8;

    // Key times are clamped to 0..1 and sorted. More than kMaxKeys of either kind, or none, is
    // refused with a logged error.
    bool SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    GradientMode mode() const { return m_mode; }
    void SetMode(GradientMode mode) { m_mode = mode; }

    // The colour at a time (clamped to 0..1).
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

} // namespace engine
