/*
 * Keeps one process-wide frame delta in a function-local static: Advance measures and stores it,
 * and the getters return what is stored. Time comes from the replaceable clock, or from the system
 * clock when none is set.
 */
#include "foundation/FrameTimer.h"

#include "engine/loop/Time.h"

#include <algorithm>

namespace foundation {

namespace {

struct FrameTimerState {
    float deltaTime = 0.0f;
    FrameTimer::TimePoint lastTick {};
    FrameTimer::Clock clock;
};

FrameTimerState& State()
{
    static FrameTimerState state;
    return state;
}

FrameTimer::TimePoint Now()
{
    const auto& clock = State().clock;
    return clock ? clock() : std::chrono::system_clock::now();
}

} // namespace

void FrameTimer::Advance()
{
    FrameTimerState& state = State();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Now() - state.lastTick);
    const float seconds = static_cast<float>(static_cast<double>(elapsed.count()) / 1000.0);
    // A clock that was set back gives a negative time, which becomes MinimumDelta as well; 16 ms
    // gives 0.016.
    state.deltaTime = seconds < MinimumDelta ? MinimumDelta : std::min(seconds, engine::Time::maximumDeltaTime());
    state.lastTick = Now();
}

float FrameTimer::DeltaTime() { return State().deltaTime; }

FrameTimer::TimePoint FrameTimer::LastTick() { return State().lastTick; }

void FrameTimer::SetClock(Clock clock) { State().clock = std::move(clock); }

void FrameTimer::ResetForTests() { State() = FrameTimerState {}; }

} // namespace foundation
