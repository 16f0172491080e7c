#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers in float, in the vocabulary the game code uses. Angles are in degrees unless a
// function says radians.
class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Fold(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Fold(values, false); }
    static constexpr int Min(std::initializer_list<int> values) { return Fold(values, true); }
    static constexpr int Max(std::initializer_list<int> values) { return Fold(values, false); }

    static constexpr float Clamp(float value, float min, float max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta)
    {
        if (Abs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }
    static constexpr float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // A critically damped spring towards target. currentVelocity carries the state between calls;
    // a deltaTime of zero or less leaves both unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
        float maxSpeed, float deltaTime);

    // t wrapped into [0, length).
    static constexpr float Repeat(float t, float length)
    {
        return Clamp(t - Floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static constexpr float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest signed difference between two angles, in (-180, 180].
    static constexpr float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }
    static constexpr float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta)
            return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    static constexpr float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    // Equal within a relative tolerance of 1e-6, or within a few denormals near zero.
    static constexpr bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Floor, Ceil and Round return NaN, infinities and values of 2^23 and beyond (which are
    // whole already) unchanged.
    static constexpr float Floor(float f)
    {
        if (!(Abs(f) < kWhole))
            return f;
        const float truncated = static_cast<float>(static_cast<std::int32_t>(f));
        return truncated > f ? truncated - 1.0f : truncated;
    }
    static constexpr float Ceil(float f) { return -Floor(-f); }
    // Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
    static constexpr float Round(float f)
    {
        if (!(Abs(f) < kWhole))
            return f;
        const float floor = Floor(f);
        const float fraction = f - floor;
        if (fraction != 0.5f)
            return fraction < 0.5f ? floor : floor + 1.0f;
        return static_cast<std::int32_t>(floor) % 2 == 0 ? floor : floor + 1.0f;
    }
    // The *ToInt functions saturate: a result beyond the int range gives INT_MIN or INT_MAX, and
    // NaN gives 0, so no float-to-int conversion is ever out of range.
    static constexpr int FloorToInt(float f) { return ToIntSaturated(Floor(f)); }
    static constexpr int CeilToInt(float f) { return ToIntSaturated(Ceil(f)); }
    static constexpr int RoundToInt(float f) { return ToIntSaturated(Round(f)); }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two at or above value; 0 for values of 0 and below, and 2^30 (the
    // largest int power of two) for values above it.
    static constexpr int NextPowerOfTwo(int value)
    {
        if (value <= 0)
            return 0;
        int power = 1;
        while (power < value && power < kLargestPowerOfTwo)
            power <<= 1;
        return power;
    }
    // The nearer of the powers of two around value; a tie goes to the larger. 0 for values of 0
    // and below.
    static constexpr int ClosestPowerOfTwo(int value)
    {
        if (value <= 0)
            return 0;
        const int next = NextPowerOfTwo(value);
        const int previous = next >> 1;
        return value - previous < next - value ? previous : next;
    }

    // Deterministic 2D gradient noise in [0, 1]; whole coordinates give 0.5. Non-finite input
    // gives 0.5.
    static float PerlinNoise(float x, float y);

    // A linear colour channel to the sRGB gamma curve and back (values at or below 0 give 0).
    static float LinearToGammaSpace(float value);
    static float GammaToLinearSpace(float value);

private:
    static constexpr float kWhole = 8388608.0f; // 2^23: every float of this size is whole.
    static constexpr int kLargestPowerOfTwo = 1 << 30;

    static constexpr int ToIntSaturated(float whole)
    {
        if (whole != whole)
            return 0;
        if (whole >= 2147483648.0f)
            return std::numeric_limits<int>::max();
        if (whole <= -2147483648.0f)
            return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }

    template <typename T> static constexpr T Fold(std::initializer_list<T> values, bool takeMin)
    {
        if (values.size() == 0)
            return T {};
        T result = *values.begin();
        for (const T value : values)
            result = takeMin ? Min(result, value) : Max(result, value);
        return result;
    }
};

} // namespace engine
