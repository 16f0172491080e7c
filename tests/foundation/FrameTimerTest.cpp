/*
 * The frame timer is driven by a clock that the tests set by hand, so each expected delta is exact
 * and no test has to wait. An advance reads the clock and stores the time since the advance before
 * it, cut to whole milliseconds and kept between a floor and the engine's maximum frame delta.
 * Reading the delta changes nothing. The timer's state is static, so the fixture resets it on both
 * sides of each test.
 */
#include "foundation/FrameTimer.h"

#include "engine/loop/Player.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using foundation::FrameTimer;
using namespace std::chrono_literals;

// The frame timer on a hand-set wall clock.
class FrameTimerTest : public ::testing::Test {
protected:
    FrameTimerTest()
    {
        FrameTimer::ResetForTests();
        // The clock reads this fixture's `now` through the captured pointer, so it must not
        // outlive the fixture. The reset in the destructor sees to that.
        FrameTimer::SetClock([this] { return now; });
    }
    ~FrameTimerTest() override { FrameTimer::ResetForTests(); }

    // Two advances `gap` apart, the first at `start` seconds past a whole second.
    float DeltaBetween(std::chrono::microseconds start, std::chrono::microseconds gap)
    {
        // The first advance only sets the starting point and its own delta is dropped, so one call
        // does not depend on the times left by an earlier one.
        now = base + start;
        FrameTimer::Advance();
        now += gap;
        FrameTimer::Advance();
        return FrameTimer::DeltaTime();
    }

    // A whole number of hours, so `start` alone decides the position within a second. It is
    // declared before `now`, which is initialised from it.
    const FrameTimer::TimePoint base {std::chrono::hours(24 * 365 * 50)};
    FrameTimer::TimePoint now = base;
};

TEST_F(FrameTimerTest, MeasuresWholeMillisecondsBetweenTheFloorAndTheCap)
{
    struct Case {
        const char* why;
        std::chrono::microseconds start;
        std::chrono::microseconds gap;
        float expected;
    };
    const float cap = engine::Time::maximumDeltaTime();
    // Part milliseconds are cut, not rounded: 1900 us gives 0.001 and 900 us gives none, hence the
    // floor. From 950 ms, a gap of 60 ms ends at 1010 ms, and the change of second must not
    // disturb the 0.06.
    const Case cases[] = {
        {"5 ms apart", 0us, 5ms, 0.005f},
        {"the same millisecond: the floor", 0us, 0us, FrameTimer::MinimumDelta},
        {"under one millisecond counts as none", 0us, 900us, FrameTimer::MinimumDelta},
        {"1.9 ms counts as 1 ms", 0us, 1900us, 0.001f},
        {"straddling a change of second", 950ms, 60ms, 0.06f},
        {"2 s: the engine's maximum frame delta", 0us, 2s, cap},
        {"just under the cap", 0us, 333ms, 0.333f},
        {"a clock that went back: the floor", 0us, -40ms, FrameTimer::MinimumDelta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(DeltaBetween(c.start, c.gap), c.expected);
    }
}

TEST_F(FrameTimerTest, StartsAtZeroAndTheFirstAdvanceGivesTheCap)
{
    // Before any advance the delta is plain zero, below the floor that applies to measured values.
    EXPECT_FLOAT_EQ(FrameTimer::DeltaTime(), 0.0f);

    FrameTimer::Advance();

    EXPECT_FLOAT_EQ(FrameTimer::DeltaTime(), engine::Time::maximumDeltaTime());
    EXPECT_EQ(FrameTimer::LastTick(), now);
}

TEST_F(FrameTimerTest, FollowsTheEnginesMaximumFrameDeltaAndKeepsItsValueBetweenAdvances)
{
    engine::Player player;
    engine::Time::SetMaximumDeltaTime(0.1f);

    EXPECT_FLOAT_EQ(DeltaBetween(0us, 2s), 0.1f);
    // Stepping the engine's frames does not advance this timer, so 0.1 must survive three frames
    // of half a second.
    player.StepFrames(3, 0.5f);
    EXPECT_FLOAT_EQ(FrameTimer::DeltaTime(), 0.1f) << "only an advance changes it";

    // Any number of readers in one frame see the frame's delta; reading never moves the timer.
    now += 20ms;
    EXPECT_FLOAT_EQ(FrameTimer::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(FrameTimer::DeltaTime(), 0.1f);
    FrameTimer::Advance();
    EXPECT_FLOAT_EQ(FrameTimer::DeltaTime(), 0.02f) << "measured from the last advance, not the last read";
}

} // namespace
