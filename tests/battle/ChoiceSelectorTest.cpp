/*
 * Checks which of the selector's twenty toggles stay on after a series of picks. A toggle switched
 * through its event makes the selector adjust the others: caps per half, exclusion between the
 * halves, and pairing between groups 1 and 2. Groups 1-2 form the first half and groups 3-4 the
 * second, each half with a list of its picks. Apply and Reset write the toggles without raising
 * events. The toggles are wired during the first player step, so the fixture takes that step
 * before a test picks anything.
 */
#include "battle/ChoiceSelector.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/ui/Toggle.h"
#include "ui/prefabs/PrefabParts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using battle::ChoiceSelector;

// The selector of the screen's prefab, started, over the engine's real toggles.
class ChoiceSelectorTest : public ::testing::Test {
protected:
    ChoiceSelectorTest()
    {
        engine::GameObject& host = ui::PrefabParts::BareRoot("Host");
        ChoiceSelector::CreatePrefab(host);
        engine::GameObject& copy = engine::GameObject::Instantiate(host);
        selector = copy.GetComponentInChildren<ChoiceSelector>(true);
        selector->gameObject().SetActive(true);
        player.Step(0.1f); // Start wires the toggles
    }

    // The group counts from 1 and the index from 0. A bad index throws from at(), but the group is
    // not checked, so it must be 1 to 4.
    engine::Toggle& At(int group, int index)
    {
        const ChoiceSelector::ToggleList* groups[] = {&selector->Group1Toggles, &selector->Group2Toggles,
            &selector->Group3Toggles, &selector->Group4Toggles};
        return *groups[group - 1]->at(static_cast<std::size_t>(index));
    }

    // The twenty toggles, one digit each, groups separated by '|'.
    std::string State()
    {
        std::string text;
        for (int group = 1; group <= 4; ++group) {
            if (group > 1)
                text += '|';
            for (int index = 0; index < 5; ++index)
                text += At(group, index).isOn() ? '1' : '0';
        }
        return text;
    }

    engine::Player player;
    ChoiceSelector* selector = nullptr;
};

struct Step {
    int group;
    int index;
    bool on = true;
};

TEST_F(ChoiceSelectorTest, PicksFollowTheCapsExclusionsWideFlagsAndPairs)
{
    // The expected text shows groups 1 to 4 with index 0 at the left. In the first case (1, 0),
    // (1, 1) and (2, 0) are picked in turn; a narrow first half holds two, so (1, 0), the oldest,
    // goes off and 01000|10000 remains. A wide first half holds four, and the second half holds
    // four whether wide or narrow.
    const struct {
        const char* why;
        // The order of picks matters when the first half alone is wide: four first-half picks made
        // after one second-half pick leave it on, while a second-half pick made after two pairs,
        // which are also four picks, clears the first half. With both halves wide the pairs
        // survive that pick.
        bool paired, firstWide, secondWide;
        std::vector<Step> steps;
        const char* expected;
    } cases[] = {
        {"a third first-half pick turns the oldest of the three off", false, false, false,
            {{1, 0}, {1, 1}, {2, 0}}, "01000|10000|00000|00000"},
        {"a second first-half pick clears groups 3-4", false, false, false, {{1, 0}, {3, 0}, {3, 1}, {2, 2}},
            "10000|00100|00000|00000"},
        {"one first-half pick survives two second-half picks", false, false, false, {{1, 0}, {3, 0}, {4, 1}},
            "10000|00000|10000|01000"},
        {"a third second-half pick clears groups 1-2", false, false, false, {{1, 0}, {3, 0}, {4, 0}, {3, 1}},
            "00000|00000|11000|10000"},
        {"a fifth second-half pick turns its oldest off, narrow", false, false, false,
            {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 0}}, "00000|00000|01110|10000"},
        {"a fifth second-half pick turns its oldest off, wide", false, true, true,
            {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 0}}, "00000|00000|01110|10000"},
        {"wide first half: four picks keep one second-half pick", false, true, false,
            {{3, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}, "11110|00000|10000|00000"},
        {"wide first half: a fifth pick turns the oldest off", false, true, false,
            {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}}, "01110|10000|00000|00000"},
        {"wide first half: four picks over two second-half picks clear them", false, true, true,
            {{3, 0}, {3, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}, "11110|00000|00000|00000"},
        {"wide first half: three picks keep two second-half picks", false, true, true,
            {{3, 0}, {3, 1}, {1, 0}, {1, 1}, {1, 2}}, "11100|00000|11000|00000"},
        {"turning a pick off frees its place", false, false, false, {{1, 0}, {1, 1}, {1, 0, false}, {3, 0}},
            "01000|00000|10000|00000"},
        {"paired: a toggle brings its partner", true, false, false, {{1, 2}}, "00100|00100|00000|00000"},
        {"paired: a second pair replaces the first (cap 2)", true, false, false, {{1, 2}, {1, 3}},
            "00010|00010|00000|00000"},
        {"paired: turning a partner off turns the pair off", true, false, false, {{1, 2}, {2, 2, false}},
            "00000|00000|00000|00000"},
        {"paired: a pair clears groups 3-4 when narrow", true, false, false, {{3, 0}, {2, 1}},
            "01000|01000|00000|00000"},
        {"paired and wide: two pairs and a second-half pick", true, true, true, {{1, 0}, {2, 1}, {3, 4}},
            "11000|11000|00001|00000"},
        {"paired, first half wide only: a second-half pick clears the pairs", true, true, false,
            {{1, 0}, {2, 1}, {3, 4}}, "00000|00000|00001|00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Reset leaves pairing alone and makes both halves narrow, so pairing and limits are set
        // after it; in the other order the limits of the case would be lost.
        selector->Reset();
        selector->SetPaired(c.paired);
        selector->SetLimits(c.firstWide, c.secondWide);
        for (const Step& step : c.steps)
            At(step.group, step.index).SetIsOn(step.on);
        EXPECT_EQ(State(), c.expected);
        // The pick lists hold exactly the toggles that are on.
        std::size_t on = 0;
        for (char digit : State())
            on += digit == '1' ? 1 : 0;
        EXPECT_EQ(selector->FirstHalfPicks().size() + selector->SecondHalfPicks().size(), on);
    }
}

TEST_F(ChoiceSelectorTest, PairingKeepsOnlyTheLastPairWithAnyToggleOn)
{
    At(1, 1).SetIsOn(true);
    At(2, 4).SetIsOn(true);
    ASSERT_EQ(State(), "01000|00001|00000|00000");

    // Pairs 1 and 4 have one toggle on each. Pair 4 stays and gains its partner in group 1, and
    // pair 1 goes off, which leaves the two picks a narrow half may hold.
    selector->SetPaired(true);

    EXPECT_EQ(State(), "00001|00001|00000|00000");
    EXPECT_EQ(selector->FirstHalfPicks().size(), 2u);
    selector->SetPaired(false);
    EXPECT_EQ(State(), "00001|00001|00000|00000") << "switching pairing off changes no toggle";
}

TEST_F(ChoiceSelectorTest, ApplyShowsAStoredChoiceSilentlyAndGetChoiceReadsItBack)
{
    int raised = 0;
    for (int group = 1; group <= 4; ++group) {
        for (int index = 0; index < 5; ++index)
            (void)At(group, index).onValueChanged.AddListener([&raised](bool) { ++raised; });
    }
    // Groups counts from 0 here, so Groups[2] is group 3. Three first-half and four second-half
    // toggles are on, a mix that picking could not produce with both halves narrow.
    net::TurnChoice stored;
    // Beyond every cap: Apply shows it as it was stored.
    stored.Groups[0] = {true, true, true, false, false};
    stored.Groups[2] = {false, true, false, false, true};
    stored.Groups[3] = {true, false, false, false, true};

    selector->Apply(&stored);

    EXPECT_EQ(raised, 0);
    EXPECT_EQ(selector->GetChoice().Groups, stored.Groups);
    EXPECT_EQ(selector->FirstHalfPicks().size(), 3u);
    EXPECT_EQ(selector->SecondHalfPicks().size(), 4u);

    selector->Apply(nullptr);
    EXPECT_EQ(State(), "00000|00000|00000|00000");
    EXPECT_EQ(raised, 0);
}

TEST_F(ChoiceSelectorTest, ResetClearsEveryToggleSilentlyAndNarrowsBothHalves)
{
    selector->SetLimits(true, true);
    selector->SetPaired(true);
    At(1, 0).SetIsOn(true);
    At(3, 2).SetIsOn(true);
    // Counting starts after the picks, so a raise can only come from Reset, which does change
    // toggle (1, 0) from on to off.
    int raised = 0;
    (void)At(1, 0).onValueChanged.AddListener([&raised](bool) { ++raised; });

    selector->Reset();

    EXPECT_EQ(State(), "00000|00000|00000|00000");
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(selector->FirstHalfWide());
    EXPECT_FALSE(selector->SecondHalfWide());
    EXPECT_TRUE(selector->PairedMode()) << "pairing keeps its value";
    EXPECT_TRUE(selector->FirstHalfPicks().empty());
    EXPECT_TRUE(selector->SecondHalfPicks().empty());
}

TEST_F(ChoiceSelectorTest, LockingTheFirstHalfTurnsItsPicksOffAndLeavesTheSecondHalf)
{
    At(1, 0).SetIsOn(true);
    At(3, 0).SetIsOn(true);

    selector->SetFirstHalfInteractable(false);

    EXPECT_EQ(State(), "00000|00000|10000|00000");
    EXPECT_FALSE(At(1, 3).interactable());
    EXPECT_FALSE(At(2, 0).interactable());
    EXPECT_TRUE(At(3, 0).interactable());
    selector->SetFirstHalfInteractable(true);
    EXPECT_TRUE(At(2, 0).interactable());
}

TEST_F(ChoiceSelectorTest, ADestroyedToggleIsSkipped)
{
    At(1, 0).SetIsOn(true);
    engine::Object::DestroyImmediate(At(2, 0).gameObject());
    selector->SetPaired(true);
    EXPECT_TRUE(At(1, 0).isOn()) << "a pair with a missing partner is not normalised";
    // State would read the destroyed toggle through At, so the choice is checked instead. It
    // reports false for the missing toggle, even after a choice with every toggle on has been
    // applied.
    EXPECT_FALSE(selector->GetChoice().Groups[1][0]);
    net::TurnChoice all;
    for (auto& group : all.Groups)
        group.fill(true);
    selector->SetPaired(false);
    selector->Apply(&all);
    EXPECT_FALSE(selector->GetChoice().Groups[1][0]);
    EXPECT_TRUE(selector->GetChoice().Groups[1][1]);
}

} // namespace
