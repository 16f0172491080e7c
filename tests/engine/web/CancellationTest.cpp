/*
 * Checks when cancellation callbacks run: once and in order on cancel, at once if registered late,
 * and not after their registration has ended. Most tests work on one thread; one uses a second
 * thread to end a registration while its callback runs, and one waits for a timed cancel.
 */
#include "engine/web/Cancellation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using engine::CancellationSource;
using engine::CancellationToken;
using namespace std::chrono_literals;

TEST(Cancellation, CancelRunsEachCallbackOnceInRegistrationOrder)
{
    CancellationSource source;
    std::vector<int> calls;
    // The registrations are kept in variables because a callback is dropped when its registration
    // is destroyed.
    auto first = source.Token().Register([&] { calls.push_back(1); });
    auto second = source.Token().Register([&] { calls.push_back(2); });
    EXPECT_EQ(source.PendingCallbacks(), 2u);
    source.Cancel();
    EXPECT_EQ(source.PendingCallbacks(), 0u);
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

TEST(Cancellation, RegisteringAfterCancelRunsAtOnceAndEndedRegistrationNeverRuns)
{
    CancellationSource source;
    bool ended = false;
    { auto registration = source.Token().Register([&] { ended = true; }); }
    EXPECT_EQ(source.PendingCallbacks(), 0u);
    source.Cancel();
    EXPECT_FALSE(ended);

    bool late = false;
    auto registration = source.Token().Register([&] { late = true; });
    EXPECT_TRUE(late);
}

TEST(Cancellation, DefaultTokenIsNeverCancelled)
{
    CancellationToken token;
    EXPECT_FALSE(token.CanBeCancelled());
    EXPECT_FALSE(token.IsCancellationRequested());
}

TEST(Cancellation, EndingARegistrationWaitsForItsRunningCallback)
{
    CancellationSource source;
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    // Held by pointer so that the test can end the registration at a chosen moment.
    auto registration = std::make_unique<engine::CancellationRegistration>(source.Token().Register([&] {
        started = true;
        std::this_thread::sleep_for(50ms);
        finished = true;
    }));
    std::thread canceller([&] { source.Cancel(); });
    // Waiting for the start makes sure that the callback is already running on the other thread
    // when the registration ends. The 50 ms sleep then leaves it unfinished, so the reset has to
    // block until it is done.
    while (!started)
        std::this_thread::yield();
    registration.reset();
    EXPECT_TRUE(finished);
    canceller.join();
}

TEST(Cancellation, CancelAfterCancelsOnceTheDelayHasPassed)
{
    CancellationSource source;
    source.CancelAfter(20ms);
    // Polls up to a generous limit instead of sleeping a fixed time, so a slow machine doesn't
    // fail the test and a cancel that never comes doesn't hang it.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!source.IsCancellationRequested() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(source.IsCancellationRequested());
}

} // namespace
