#include "net/MessageRouter.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Subscription;
using engine::Subscriptions;
using net::MessageRouter;
using net::ServerMessage;

constexpr std::string_view RouterName = "Probe.Routed";

TEST(MessageRouter, EachTypeReachesItsHandlersAndTheReadersOfEveryMessageInSubscriptionOrder)
{
    MessageRouter router(RouterName);
    std::vector<std::string> calls;
    Subscriptions subscriptions;
    const auto record = [&](std::string who) {
        return [&calls, who](const ServerMessage& message, const std::string& text) {
            calls.push_back(who + ":" + message.Type + ":" + std::to_string(text.size()));
        };
    };
    subscriptions += router.On("a", record("a1"));
    subscriptions += router.OnAny(record("any"));
    subscriptions += router.On("b", record("b"));
    subscriptions += router.On("a", record("a2"));
    subscriptions += router.On("A", record("upper")); // letter case counts

    router.Route(R"({"type":"a"})");
    router.Route(R"({"type":"b"})");
    router.Route(R"({"type":"c"})");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:a:12", "any:a:12", "a2:a:12", "any:b:12", "b:b:12", "any:c:12"}));
}

TEST(MessageRouter, ATextThatIsNoMessageReachesOnlyTheUnreadableHandlers)
{
    MessageRouter router(RouterName);
    int routed = 0;
    std::vector<std::string> unreadable;
    Subscriptions subscriptions;
    subscriptions += router.OnAny([&](const ServerMessage&, const std::string&) { ++routed; });
    subscriptions += router.On("", [&](const ServerMessage&, const std::string&) { ++routed; });
    subscriptions += router.OnUnreadable([&](const std::string& reason, const std::string& text) {
        EXPECT_FALSE(reason.empty());
        unreadable.push_back(text);
    });
    for (const std::string text : {"not json", "[1,2]", "null", R"({"type":7})"})
        router.Route(text);
    EXPECT_EQ(routed, 0);
    EXPECT_EQ(unreadable, (std::vector<std::string>{"not json", "[1,2]", "null", R"({"type":7})"}));
}

TEST(MessageRouter, AThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    engine::LogCapture log;
    MessageRouter router(RouterName);
    std::vector<std::string> calls;
    Subscriptions subscriptions;
    subscriptions += router.On("a", [](const ServerMessage&, const std::string&) { throw std::runtime_error("handler broke"); });
    subscriptions += router.OnAny([](const ServerMessage&, const std::string&) { throw 7; });
    subscriptions += router.On("a", [&](const ServerMessage&, const std::string&) { calls.push_back("after"); });
    router.Route(R"({"type":"a"})");
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Probe.Routed: handler broke"));
}

TEST(MessageRouter, ChangesDuringARouteAndARouterThatGoesFirstAreSafe)
{
    auto router = std::make_unique<MessageRouter>(RouterName);
    std::vector<std::string> calls;
    Subscription later;
    Subscription added;
    Subscription first = router->On("a", [&](const ServerMessage&, const std::string&) {
        calls.push_back("first");
        later.Reset();
        if (!added.Subscribed())
            added = router->On("a", [&](const ServerMessage&, const std::string&) { calls.push_back("added"); });
    });
    later = router->OnAny([&](const ServerMessage&, const std::string&) { calls.push_back("later"); });
    router->Route(R"({"type":"a"})");
    router->Route(R"({"type":"a"})");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
    EXPECT_EQ(router->Count(), 2u);

    first.Reset();
    EXPECT_EQ(router->Count(), 1u);
    router.reset();
    EXPECT_FALSE(added.Subscribed());
    EXPECT_FALSE(added.Reset());
}

} // namespace
