/*
 * Holds the longer Mathf functions: a damped approach to a target, 2D gradient noise and the two
 * sRGB curve conversions. None keeps state between calls; SmoothDamp's lives in the caller's
 * currentVelocity. PerlinNoise hashes the four corners of a cell to gradients and blends their
 * contributions.
 */
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Eight unit gradients at 45 degree steps; with unit gradients 2D gradient noise stays within
// +-sqrt(2)/2, which sets the scale below.
constexpr float kDiagonal = 0.70710678f;
constexpr float kGradients[8][2] = {
    { 1.0f, 0.0f },
    { kDiagonal, kDiagonal },
    { 0.0f, 1.0f },
    { -kDiagonal, kDiagonal },
    { -1.0f, 0.0f },
    { -kDiagonal, -kDiagonal },
    { 0.0f, -1.0f },
    { kDiagonal, -kDiagonal },
};

// Unsigned arithmetic lets the products wrap without undefined behaviour, for negative coordinates
// too. The last shift folds high bits into the low three that pick a gradient.
std::uint32_t HashCorner(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u;
    h ^= static_cast<std::uint32_t>(y) * 0xD8163841u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float CornerContribution(int cornerX, int cornerY, float dx, float dy)
{
    const float* gradient = kGradients[HashCorner(cornerX, cornerY) & 7u];
    return gradient[0] * dx + gradient[1] * dy;
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join without
// a crease.
float Fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float Mathf::SmoothDamp(
    float current, float target, float& currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
{
    if (!(deltaTime > 0.0f))
        return current;
    // Keeps omega finite when smoothTime is 0 or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-x) over the range a frame step covers.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // A far target is replaced by a nearer one to limit speed: from 0 to 100 with maxSpeed 10 and
    // smoothTime 0.5, maxChange is 5 and the spring aims at 5.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Never overshoot: arriving past the target stops on it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const int x0 = FloorToInt(x);
    const int y0 = FloorToInt(y);
    const float fx = x - Floor(x);
    const float fy = y - Floor(y);
    // Wrapping (unsigned) steps, so the corner at INT_MAX + 1 is well defined.
    const int x1 = static_cast<int>(static_cast<std::uint32_t>(x0) + 1u);
    const int y1 = static_cast<int>(static_cast<std::uint32_t>(y0) + 1u);

    const float n00 = CornerContribution(x0, y0, fx, fy);
    const float n10 = CornerContribution(x1, y0, fx - 1.0f, fy);
    const float n01 = CornerContribution(x0, y1, fx, fy - 1.0f);
    const float n11 = CornerContribution(x1, y1, fx - 1.0f, fy - 1.0f);
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // The noise peaks near 0.7071, and scaling by that same number gives 0.5, so the sum spans 0
    // to 1; the clamp catches rounding.
    return Clamp01(0.5f + noise * kDiagonal);
}

// The two pieces meet at the threshold: 0.0031308 * 12.92 is about 0.04045, the limit the inverse
// uses. Values above 1 are not clamped.
float Mathf::LinearToGammaSpace(float value)
{
    if (!(value > 0.0f))
        return 0.0f;
    if (value <= 0.0031308f)
        return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

float Mathf::GammaToLinearSpace(float value)
{
    if (!(value > 0.0f))
        return 0.0f;
    if (value <= 0.04045f)
        return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

} // namespace engine
