#pragma once

#include "engine/math/Quaternion.h"

#include <cstdint>

namespace engine {

// The process-wide random number generator (xorshift128). For a given seed it yields the same
// sequence on every platform and standard library. Main thread only: the state is shared and
// unguarded. Until InitState is called the generator starts from an unpredictable seed.
class Random {
public:
    Random() = delete;

    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;

        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    // Saving and restoring the state replays the same sequence from that point.
    static State state();
    // An all-zero state (which would only ever yield zeros) is replaced by the state of seed 0.
    static void SetState(State state);

    // min <= result < max; when max <= min the result is min.
    static int Range(int min, int max);
    // Between min and max, both included (in either order).
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float value();
    // A uniformly distributed point in the unit disk, on the unit sphere, in the unit ball.
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Vector3 insideUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();
};

} // namespace engine
