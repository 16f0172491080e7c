/*
 * Checks an event that calls its listeners in the order they were added and keeps what one of them
 * throws from reaching the raiser or the listeners behind it. The handle that Add returns is what
 * takes a listener off again.
 */
#include "foundation/GuardedEvent.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(GuardedEvent, AThrowingListenerIsLoggedAndTheOthersStillReceive)
{
    engine::LogCapture log;
    foundation::GuardedEvent<const std::string&> event("Probe.Changed");
    std::vector<std::string> received;
    engine::Subscriptions subscriptions;
    subscriptions += event.Add([&](const std::string& text) { received.push_back("first " + text); });
    subscriptions += event.Add([](const std::string&) { throw std::runtime_error("listener broke"); });
    // An int is not a std::exception, so a guard that caught only that type would let this one
    // escape from Raise.
    subscriptions += event.Add([](const std::string&) { throw 7; });
    subscriptions += event.Add([&](const std::string& text) { received.push_back("last " + text); });

    event.Raise("a");
    event.Raise("b");

    EXPECT_EQ(received, (std::vector<std::string>{"first a", "last a", "first b", "last b"}));
    // Two throwing listeners times two raises give four errors: a listener that threw stays
    // subscribed and is called again.
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Probe.Changed: listener broke"));
}

TEST(GuardedEvent, RemovedListenerIsNotCalled)
{
    foundation::GuardedEvent<int> event("Probe.Number");
    int sum = 0;
    engine::Subscription subscription = event.Add([&](int value) { sum += value; });
    event.Raise(2);
    EXPECT_TRUE(subscription.Reset());
    event.Raise(5);
    EXPECT_EQ(sum, 2);
    EXPECT_TRUE(event.Empty());
}

} // namespace
