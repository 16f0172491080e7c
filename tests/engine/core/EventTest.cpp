/*
 * Follows handlers through Event and SharedEvent and checks who is called when the list changes.
 * Add returns a Subscription that owns the handler's place: resetting or destroying it removes the
 * handler, and it may outlive the event. During a raise, removed handlers are skipped and new ones
 * wait for a later raise. Subscriptions gathers several such owners, and SharedEvent is also used
 * from two threads at once.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Event;
using engine::Subscription;
using engine::Subscriptions;

TEST(Event, RaisesInSubscriptionOrder)
{
    Event<int> event;
    std::vector<std::string> calls;
    Subscription a = event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Subscription b = event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    Subscription c = event.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    event.Raise(1);
    // Reset reports whether it removed a handler, so the second call returns false.
    EXPECT_TRUE(b.Reset());
    EXPECT_FALSE(b.Reset());
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, ChangesDuringARaiseAreSafe)
{
    Event<> event;
    std::vector<std::string> calls;
    // These are declared ahead of the handlers so that the lambda can capture them by reference.
    // It runs only in Raise, by which time self and later have been assigned.
    Subscription self;
    Subscription later;
    Subscription added;
    self = event.Add([&] {
        calls.push_back("self, removing itself and the next, adding one");
        self.Reset();
        later.Reset();
        // The subscription is stored outside the handler. A local one would remove the new handler
        // as soon as this call returned.
        added = event.Add([&] { calls.push_back("added"); });
    });
    later = event.Add([&] { calls.push_back("later"); });
    // The first raise calls only the first handler, which has removed "later" before its turn. The
    // second calls only "added", the one handler left.
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self, removing itself and the next, adding one", "added"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, NestedRaiseAndRemoveOfAHandlerAddedDuringTheRaise)
{
    Event<int> event;
    std::vector<int> calls;
    Subscription outer = event.Add([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            Subscription added = event.Add([&](int) { calls.push_back(99); });
            event.Raise(1); // the handler added above is not called in a raise already running
        } // and it goes with its subscription
    });
    // Raise(0) records 0 and its nested Raise(1) records 1, both without reaching the new handler.
    // By Raise(2) that handler is gone, so 99 never appears.
    event.Raise(0);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
}

TEST(Event, CopyHasNoHandlers)
{
    Event<> event;
    Subscription subscription = event.Add([] { });
    // Handlers belong to the subscriptions made on the original, so copying the event takes none
    // along and the original keeps its one.
    Event<> copy = event;
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Subscription, RemovesItsHandlerWhenItGoesAndOutlivesItsEvent)
{
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    // The optional lets the test end this subscription at a chosen moment, with scoped.reset().
    std::optional<Subscription> scoped = event->Add([&] { ++calls; });
    Subscription moved = event->Add([&] { calls += 10; });
    // Moving hands over the duty to remove the handler, so the emptied source removes nothing when
    // it is destroyed.
    Subscription target = std::move(moved);
    EXPECT_FALSE(moved.Subscribed());
    event->Raise();
    scoped.reset();
    event->Raise();
    // The first raise adds 1 + 10 and the second only 10, which makes 21.
    EXPECT_EQ(calls, 21);
    EXPECT_EQ(event->Count(), 1u);

    event.reset();
    EXPECT_FALSE(target.Subscribed());
    EXPECT_FALSE(target.Reset()); // the event went first: nothing to remove, nothing touched
}

TEST(Subscription, AHandlerMayDestroyItsEvent)
{
    auto event = std::make_unique<Event<>>();
    std::vector<std::string> calls;
    Subscription first = event->Add([&] {
        calls.push_back("first");
        // The event is destroyed while its own raise is running. The raise still goes through its
        // remaining handlers, so "second" is called too.
        event.reset();
    });
    Subscription second = event->Add([&] { calls.push_back("second"); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(first.Subscribed());
}

TEST(Subscriptions, RemoveTogetherAndACopyStartsEmpty)
{
    Event<int> event;
    int total = 0;
    Subscriptions subscriptions;
    subscriptions += event.Add([&](int v) { total += v; });
    subscriptions += event.Add([&](int v) { total += 2 * v; });
    // A copy starts empty, so each handler keeps a single owner and clearing the original is
    // enough to remove it.
    const Subscriptions copy = subscriptions;
    EXPECT_TRUE(copy.Empty());
    event.Raise(1);
    subscriptions.Clear();
    event.Raise(1);
    // The first raise adds 1 + 2 * 1 = 3. The second finds no handlers.
    EXPECT_EQ(total, 3);
    EXPECT_TRUE(event.Empty());
}

TEST(Subscriptions, ForgetTheSubscriptionsOfEventsThatAreGone)
{
    Subscriptions subscriptions;
    Event<> kept;
    subscriptions += kept.Add([] { });
    // Each row event dies at the end of its pass and leaves a subscription with nothing to remove.
    for (int i = 0; i < 3; ++i) {
        Event<> row;
        subscriptions += row.Add([] { });
    }
    subscriptions += kept.Add([] { });
    // Five subscriptions were added, but the three from the row events no longer count.
    EXPECT_EQ(subscriptions.Count(), 2u);
}

TEST(SharedEvent, AddAndRemoveFromOtherThreadsWhileRaising)
{
    engine::SharedEvent<int> event;
    std::atomic<int> total{0};
    // Atomic because the churn thread reads it while this thread writes it.
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop) {
            Subscription subscription = event.Add([&](int v) { total += v; });
            subscription.Reset();
        }
    });
    Subscription kept = event.Add([&](int v) { total += v; });
    for (int i = 0; i < 2000; ++i)
        event.Raise(1);
    stop = true;
    // The thread uses this function's locals, so it must be joined before they go and before the
    // final count is taken.
    churn.join();
    // The kept handler alone adds 2000. A churned handler may be caught by some raises and add
    // more, so only a lower bound is certain.
    EXPECT_GE(total.load(), 2000);
    EXPECT_TRUE(kept.Reset());
    EXPECT_EQ(event.Count(), 0u);
}

TEST(SharedEvent, HandlerRemovedByAnEarlierHandlerIsSkipped)
{
    engine::SharedEvent<> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = event.Add([&] {
        calls.push_back("first");
        // The second handler is removed before its turn in the same raise, and so it is not
        // called.
        second.Reset();
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

} // namespace
