#include "engine/math/Random.h"

#include <chrono>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

Random::State SeededState(std::uint32_t seed)
{
    // The customary linear recurrence for spreading one word of seed over the state words.
    Random::State state;
    state.s0 = seed;
    state.s1 = 1812433253u * (state.s0 ^ (state.s0 >> 30)) + 1u;
    state.s2 = 1812433253u * (state.s1 ^ (state.s1 >> 30)) + 2u;
    state.s3 = 1812433253u * (state.s2 ^ (state.s2 >> 30)) + 3u;
    return state;
}

Random::State& CurrentState()
{
    static Random::State state = SeededState(
        static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return state;
}

std::uint32_t NextBits()
{
    Random::State& s = CurrentState();
    const std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

} // namespace

void Random::InitState(int seed)
{
    CurrentState() = SeededState(static_cast<std::uint32_t>(seed));
}

Random::State Random::state()
{
    return CurrentState();
}

void Random::SetState(State state)
{
    CurrentState() = state == State {} ? SeededState(0) : state;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scaling 32 random bits onto the span keeps every value reachable without a modulo.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float max)
{
    const float t = value();
    // This form gives min at t = 0 and max at t = 1 exactly; the clamp removes the last ulp of
    // rounding in between.
    const float result = (1.0f - t) * min + t * max;
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

float Random::value()
{
    constexpr std::uint32_t kMask = (1u << 23) - 1u;
    return static_cast<float>(NextBits() & kMask) / static_cast<float>(kMask);
}

Vector2 Random::insideUnitCircle()
{
    const float angle = value() * kTwoPi;
    const float radius = std::sqrt(value());
    return { radius * std::cos(angle), radius * std::sin(angle) };
}

Vector3 Random::onUnitSphere()
{
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * kTwoPi;
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return { ring * std::cos(angle), ring * std::sin(angle), z };
}

Vector3 Random::insideUnitSphere()
{
    return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::rotation()
{
    // Uniform over rotations: two independent angles and a split of the unit norm between them.
    const float split = value();
    const float angleA = value() * kTwoPi;
    const float angleB = value() * kTwoPi;
    const float ra = std::sqrt(1.0f - split);
    const float rb = std::sqrt(split);
    return Quaternion { ra * std::sin(angleA), ra * std::cos(angleA), rb * std::sin(angleB),
        rb * std::cos(angleB) }
        .normalized();
}

} // namespace engine
