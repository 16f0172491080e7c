/*
 * Checks two sets of static events: plain status notices, and progress reports that are counted
 * against an expected number. Handlers are added to an event and stay until their subscription is
 * reset. Progress also sends positions to a single receiver, held through a reference that notices
 * when the object is destroyed. Since the progress counters are shared by the whole process, a
 * fixture resets them around each of its tests.
 */
#include "foundation/placement/ProgressEvents.h"
#include "foundation/content/StatusEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using foundation::PointRecord;
using foundation::ProgressEvents;
using foundation::StatusEvents;

TEST(StatusEvents, RaisingWithoutHandlersDoesNothingAndHandlersRunInOrder)
{
    StatusEvents::RaiseAllLoaded();
    StatusEvents::RaiseStatusText("nobody listens");

    std::vector<std::string> heard;
    engine::Subscription first = StatusEvents::StatusText.Add([&](const std::string& text) { heard.push_back("1 " + text); });
    engine::Subscription second = StatusEvents::StatusText.Add([&](const std::string& text) { heard.push_back("2 " + text); });
    StatusEvents::RaiseStatusText("a");
    // Only the first handler goes, so "b" is heard once, by the second; after both are reset, "c"
    // is heard by nobody.
    first.Reset();
    StatusEvents::RaiseStatusText("b");
    second.Reset();
    StatusEvents::RaiseStatusText("c");
    EXPECT_EQ(heard, (std::vector<std::string> {"1 a", "2 a", "2 b"}));
}

TEST(StatusEvents, AHandlerAddedTwiceRunsTwiceUntilOneIsRemoved)
{
    int calls = 0;
    const auto handler = [&] { ++calls; };
    // The same callable is added twice and each addition has its own subscription. The first raise
    // therefore adds 2 calls, and the one after the reset adds 1, giving 3.
    engine::Subscription once = StatusEvents::AllLoaded.Add(handler);
    engine::Subscription twice = StatusEvents::AllLoaded.Add(handler);
    StatusEvents::RaiseAllLoaded();
    EXPECT_EQ(calls, 2);
    once.Reset();
    StatusEvents::RaiseAllLoaded();
    EXPECT_EQ(calls, 3);
}

class ProgressEventsTest : public ::testing::Test {
protected:
    // Reset both before and after, so that neither counts left by an earlier test nor those of
    // this one leak into the next.
    ProgressEventsTest() { ProgressEvents::ResetForTests(); }
    ~ProgressEventsTest() override { ProgressEvents::ResetForTests(); }
};

TEST_F(ProgressEventsTest, AllDoneFollowsEveryReportFromTheExpectedCountOn)
{
    std::vector<std::string> heard;
    engine::Subscriptions subscriptions;
    subscriptions += ProgressEvents::ItemDone.Add([&](const PointRecord& record) { heard.push_back(record.name); });
    subscriptions += ProgressEvents::AllDone.Add([&] { heard.push_back("all"); });
    ProgressEvents::AddExpected();
    ProgressEvents::AddExpected();
    for (const char* name : {"a", "b", "c"})
        ProgressEvents::RaiseItemDone(PointRecord {.name = name});
    // Two are expected. "a" brings the count to 1 of 2, "b" to 2 of 2, which raises AllDone, and
    // "c" to 3, which is still at or past the expected count and raises it again. Each item is
    // announced before the AllDone it causes.
    EXPECT_EQ(heard, (std::vector<std::string> {"a", "b", "all", "c", "all"}));
    EXPECT_EQ(ProgressEvents::doneCount(), 3);
    EXPECT_EQ(ProgressEvents::expectedCount(), 2);
}

TEST_F(ProgressEventsTest, WithNothingExpectedEveryReportIsAllDone)
{
    int allDone = 0;
    const engine::Subscription counting = ProgressEvents::AllDone.Add([&] { ++allDone; });
    // The expected count is 0, so the first report, with a count of 1, already reaches it.
    ProgressEvents::RaiseItemDone({});
    ProgressEvents::RaiseItemDone({});
    EXPECT_EQ(allDone, 2);
}

class Pruner : public engine::Behaviour, public foundation::IPositionReceiver {
public:
    void RemoveNear(float x, float z) override { removed.emplace_back(x, z); }
    std::vector<std::pair<float, float>> removed;
};

TEST_F(ProgressEventsTest, PositionsReachTheReceiverOnlyWhileItIsAlive)
{
    engine::Player player;
    ProgressEvents::ReportProgress(1, 2); // no receiver yet

    auto& pruner = engine::GameObject::Create("pruner").AddComponent<Pruner>();
    ProgressEvents::SetReceiver(engine::Ref<Pruner>(&pruner));
    ProgressEvents::ReportProgress(5, 10);
    EXPECT_EQ(pruner.removed, (std::vector<std::pair<float, float>> {{5, 10}}));

    auto& survivor = engine::GameObject::Create("elsewhere").AddComponent<Pruner>();
    ProgressEvents::SetReceiver(engine::Ref<Pruner>(&survivor));
    // From here on the reference named survivor dangles and must not be read, so the checks below
    // use the first receiver instead.
    engine::Object::DestroyImmediate(survivor.gameObject());
    ProgressEvents::ReportProgress(7, 8); // the destroyed receiver is not called
    // Still one entry: setting the second receiver replaced the first, and the report did not fall
    // back to it when the second was gone.
    EXPECT_EQ(pruner.removed.size(), 1u);
}

} // namespace
