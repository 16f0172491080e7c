#pragma once

#include <chrono>
#include <functional>

namespace foundation {

// The client's own frame delta, measured on the wall clock between two advances. The world
// controller advances it once per frame; interface effects and animations read DeltaTime instead
// of the engine's scaled frame time. Process-wide, main thread only.
class FrameTimer {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Clock = std::function<TimePoint()>;

    FrameTimer() = delete;

    // The smallest delta: divisions by it stay safe.
    static constexpr float MinimumDelta = 0.0001f;

    // Measures the time since the last advance in whole milliseconds, kept between MinimumDelta and
    // the engine's maximum frame delta (one long frame must not make animations jump), and stores
    // the clock's time for the next one. The first advance measures from the clock's zero, so it
    // gives the cap.
    // Only the frame's one owner calls it (the world controller's tick), so every reader in a frame
    // sees the same delta.
    static void Advance();

    // 0 until the first advance; keeps its last value while nothing advances it. Reading it
    // never moves the timer.
    static float DeltaTime();
    static TimePoint LastTick();

    // Replaces the wall clock (tests); an empty clock restores it.
    static void SetClock(Clock clock);
    // Back to no advance yet and the wall clock.
    static void ResetForTests();
};

} // namespace foundation
