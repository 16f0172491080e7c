/*
 * Checks shuffling and null removal in lists, and picking one of five arguments by position. The
 * shuffle tests watch the state of the global random generator as well as the list, because the
 * number of draws affects whatever uses the generator next.
 */
#include "foundation/settings/ArgumentTuple.h"
#include "foundation/text/ListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using foundation::ListExtensions;
using engine::Random;

TEST(ListExtensions, ShufflingZeroOrOneElementDrawsNothing)
{
    Random::InitState(7);
    const auto state = Random::state();
    std::vector<int> empty;
    std::vector<int> one { 5 };
    // Shuffle returns the list it was given, not a copy, and accepts an empty one.
    EXPECT_EQ(&ListExtensions::Shuffle(empty), &empty);
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int> { 5 }));
    EXPECT_EQ(Random::state(), state);
}

TEST(ListExtensions, ShufflingTwoElementsDrawsOneNumberBelowTwo)
{
    Random::InitState(11);
    const auto state = Random::state();
    // Draws in advance the number that Shuffle will get, then rewinds the state so that Shuffle
    // draws it again. The bound 2 is exclusive: 0 leaves the pair as it is, 1 swaps it.
    const int j = Random::Range(0, 2);
    const auto afterOneDraw = Random::state();

    Random::SetState(state);
    std::vector<std::string> list { "a", "b" };
    ListExtensions::Shuffle(list);
    EXPECT_EQ(Random::state(), afterOneDraw);
    EXPECT_EQ(list, j == 0 ? (std::vector<std::string> { "a", "b" }) : (std::vector<std::string> { "b", "a" }));
}

TEST(ListExtensions, ShuffleKeepsEveryElement)
{
    Random::InitState(3);
    std::vector<int> list { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    ListExtensions::Shuffle(list);
    // Sorting a copy makes the check independent of the order that the shuffle produced.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
}

TEST(ListExtensions, RemoveNullsKeepsTheOrderOfTheRest)
{
    int a = 1;
    int b = 2;
    std::vector<int*> list { &a, nullptr, &b, nullptr };
    ListExtensions::RemoveNulls(list);
    EXPECT_EQ(list, (std::vector<int*> { &a, &b }));
}

TEST(ListExtensions, RemoveNullsKeepsADestroyedObject)
{
    engine::Player player;
    auto& kept = engine::GameObject::Create("kept");
    auto& destroyed = engine::GameObject::Create("destroyed");
    std::vector<engine::Ref<engine::GameObject>> list { kept, nullptr, destroyed };
    // The handle now tests false, just like an empty one, so RemoveNulls must look at whether it
    // was ever set and not at its truth value.
    engine::GameObject::DestroyImmediate(destroyed);
    ListExtensions::RemoveNulls(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), &kept);
    EXPECT_FALSE(list[1]); // destroyed, yet not an empty handle
}

TEST(ArgumentTuple, PicksByPositionWithTheFifthAsDefault)
{
    // Positions count from 1; 0, 5 and -1 name none of the first four and get the fifth.
    const std::pair<int, std::string> cases[] = {
        { 1, "a" }, { 2, "b" }, { 3, "c" }, { 4, "d" }, { 0, "e" }, { 5, "e" }, { -1, "e" },
    };
    for (const auto& [position, expected] : cases) {
        SCOPED_TRACE(position);
        const foundation::ArgumentTuple tuple { position };
        EXPECT_EQ(tuple.GetItem<std::string>("a", "b", "c", "d", "e"), expected);
    }
}

} // namespace
