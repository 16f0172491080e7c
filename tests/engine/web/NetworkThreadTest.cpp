/*
 * Checks that work posted to the shared network thread runs on that thread, and that a shutdown is
 * not final: the next post starts the thread again.
 */
#include "engine/web/NetworkThread.h"

#include <gtest/gtest.h>

#include <future>

namespace {

using engine::NetworkThread;
using namespace std::chrono_literals;

bool RunsOnNetworkThread()
{
    std::promise<bool> ran;
    auto future = ran.get_future();
    NetworkThread::Post([&] { ran.set_value(NetworkThread::IsCurrentThread()); });
    // The wait is tested first, because get() alone would block for ever on work that does not
    // run.
    return future.wait_for(5s) == std::future_status::ready && future.get();
}

TEST(NetworkThread, PostedWorkRunsOnTheNetworkThread)
{
    EXPECT_FALSE(NetworkThread::IsCurrentThread());
    EXPECT_TRUE(RunsOnNetworkThread());
    EXPECT_TRUE(NetworkThread::IsRunning());
}

TEST(NetworkThread, ShutdownStopsTheThreadAndTheNextUseStartsItAgain)
{
    ASSERT_TRUE(RunsOnNetworkThread());
    NetworkThread::Shutdown();
    EXPECT_FALSE(NetworkThread::IsRunning());
    EXPECT_TRUE(RunsOnNetworkThread());
}

} // namespace
