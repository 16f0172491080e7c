#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Event;
using engine::EventToken;

TEST(Event, RaisesInSubscriptionOrder)
{
    Event<int> event;
    std::vector<std::string> calls;
    event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    EventToken b = event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.Remove(b));
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, ChangesDuringARaiseAreSafe)
{
    Event<> event;
    std::vector<std::string> calls;
    EventToken self = 0;
    EventToken later = 0;
    self = event.Add([&] {
        calls.push_back("self, removing itself and the next, adding one");
        event.Remove(self);
        event.Remove(later);
        event.Add([&] { calls.push_back("added"); });
    });
    later = event.Add([&] { calls.push_back("later"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self, removing itself and the next, adding one", "added"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, NestedRaiseAndRemoveOfAHandlerAddedDuringTheRaise)
{
    Event<int> event;
    std::vector<int> calls;
    event.Add([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            EventToken added = event.Add([&](int) { calls.push_back(99); });
            event.Raise(1); // the handler added above is not called in a raise already running
            event.Remove(added);
        }
    });
    event.Raise(0);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
}

TEST(Event, CopyHasNoHandlers)
{
    Event<> event;
    event.Add([] { });
    Event<> copy = event;
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(event.Count(), 1u);
}

TEST(SharedEvent, AddAndRemoveFromOtherThreadsWhileRaising)
{
    engine::SharedEvent<int> event;
    std::atomic<int> total{0};
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop) {
            EventToken token = event.Add([&](int v) { total += v; });
            event.Remove(token);
        }
    });
    EventToken kept = event.Add([&](int v) { total += v; });
    for (int i = 0; i < 2000; ++i)
        event.Raise(1);
    stop = true;
    churn.join();
    EXPECT_GE(total.load(), 2000);
    EXPECT_TRUE(event.Remove(kept));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(SharedEvent, HandlerRemovedByAnEarlierHandlerIsSkipped)
{
    engine::SharedEvent<> event;
    std::vector<std::string> calls;
    EventToken second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

} // namespace
