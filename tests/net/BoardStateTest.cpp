/*
 * Reads battle state texts and checks the record that comes out, field by field. One full text
 * fills the whole record, a nearly bare one shows what stays unset, and two unusable ones show
 * that a failed read returns nothing and logs an error. Each test makes its own record, so no
 * state is shared between them.
 */
#include "net/BoardState.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardState, OneTextFillsTheWholeRecord)
{
    const auto state = net::BoardState::Read(R"({"type":"battleState","status":"ok","battle":"b7",
        "phase":2,"round":3,"seconds":25,"columns":6,"rows":5,"log":[["a","hit"]],
        "units":[{"name":"Ann","id":"u1","x":1,"y":2,"hp":7,"hpMax":9,"mp":3,"mpMax":4,"effects":[5],
            "side":1,"team":2,"state":1,"unitType":6,"variant":2,"ref1":"r1","ref2":"r2","ref3":"r3",
            "flags":40,"portrait":"p","imageB":"b","imageC":"c","level":11,"wins":12,"losses":13,
            "rating":1.5,"canAct":1}],
        "reserve":[{"id":"u2"}],"objects":[{"code":258,"x":3,"y":4}],"marksB":[{"x":2,"y":1}]})");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->BattleId, "b7");
    EXPECT_EQ(state->Phase, 2);
    EXPECT_EQ(state->Round, 3);
    EXPECT_EQ(state->SecondsLeft, 25);
    EXPECT_EQ(state->Columns, 6);
    EXPECT_EQ(state->Rows, 5);
    ASSERT_EQ(state->LogRows.size(), 1u);
    EXPECT_EQ(state->LogRows[0][1], "hit");

    // The lists are optional, so presence is asserted before each is dereferenced; with EXPECT a
    // missing list would be read anyway.
    ASSERT_TRUE(state->Units);
    ASSERT_EQ(state->Units->size(), 1u);
    const net::BoardUnitEntry& unit = state->Units->front();
    EXPECT_EQ(unit.Name, "Ann");
    EXPECT_EQ(unit.Id, "u1");
    EXPECT_EQ(unit.X, 1);
    EXPECT_EQ(unit.Y, 2);
    EXPECT_EQ(unit.Bar1Value, 7);
    EXPECT_EQ(unit.Bar1Max, 9);
    EXPECT_EQ(unit.Bar2Value, 3);
    EXPECT_EQ(unit.Bar2Max, 4);
    EXPECT_EQ(unit.EffectIds, std::vector<std::int32_t> {5});
    EXPECT_EQ(unit.Side, 1);
    EXPECT_EQ(unit.Team, 2);
    EXPECT_EQ(unit.Status, 1);
    EXPECT_EQ(unit.Type, 6);
    EXPECT_EQ(unit.Variant, 2);
    // Joining the three texts checks their order too: two swapped members would give "r2r1r3".
    EXPECT_EQ(unit.Related1 + unit.Related2 + unit.Related3, "r1r2r3");
    EXPECT_EQ(unit.Flags, net::BoardUnitEntry::FlagFirstEffect | net::BoardUnitEntry::FlagSecondEffect);
    EXPECT_EQ(unit.PortraitUrl + unit.ImageUrlB + unit.ImageUrlC, "pbc");
    EXPECT_EQ(unit.Stat1 + unit.Stat2 + unit.Stat3, 36);
    EXPECT_FLOAT_EQ(unit.Rating, 1.5f);
    EXPECT_EQ(unit.CanAct, 1);

    ASSERT_TRUE(state->Reserve);
    EXPECT_EQ(state->Reserve->front().Id, "u2");
    // The kind is one byte on the wire.
    ASSERT_TRUE(state->Objects);
    // 258 is 256 + 2, so keeping the low byte leaves 2.
    EXPECT_EQ(state->Objects->front().Kind, 2);
    EXPECT_EQ(state->Objects->front().X, 3);
    // The first mark list is empty, so the second one is read.
    ASSERT_EQ(state->GetItems().size(), 1u);
    EXPECT_EQ(state->GetItems().front().X, 2);
}

TEST(BoardState, AbsentListsStayAbsentAndTheFirstMarkListWins)
{
    // The two lists differ in length and content: one item with X 1 can come only from "marks",
    // while a merge would give three items.
    const auto state = net::BoardState::Read(
        R"({"type":"battleState","marks":[{"x":1,"y":1}],"marksB":[{"x":2,"y":2},{"x":3,"y":3}]})");
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->Units);
    EXPECT_FALSE(state->Reserve);
    EXPECT_FALSE(state->Objects);
    ASSERT_EQ(state->GetItems().size(), 1u);
    EXPECT_EQ(state->GetItems().front().X, 1);
}

TEST(BoardState, AMemberOfTheWrongTypeIsLoggedAndReadsNothing)
{
    // The capture has to exist before the reads, since it counts the errors logged while it is
    // alive: one per failed read, two in all.
    engine::LogCapture log;
    EXPECT_FALSE(net::BoardState::Read(R"({"type":"battleState","round":"third"})"));
    EXPECT_FALSE(net::BoardState::Read("not json"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

} // namespace
