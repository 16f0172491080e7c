/*
 * Feeds small JSON replies to MessageRows and checks the rows that come out. ReadReply turns a
 * text into a reply record, one of the Read...Rows functions makes a sequence over its table, and
 * Walk steps through that sequence to its end. A table or row that does not fit is reported by the
 * sequence and not by the parse, so the tests look at Failed() and Error() after walking.
 */
#include "net/MessageRows.h"

#include "foundation/json/JsonExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using net::MessageRows;

template<typename Reply>
Reply ReadReply(const std::string& text)
{
    auto reply = foundation::JsonExtensions::FromJson<Reply>(text);
    EXPECT_TRUE(reply) << reply.Error();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed parse is recorded
    // by the expectation above and an empty Reply goes back instead of dereferencing an error.
    return reply ? std::move(*reply) : Reply {};
}

// Walks a sequence to its end and returns the records it handed out.
template<typename Row>
std::vector<Row> Walk(net::RowSequence<Row>& rows)
{
    std::vector<Row> records;
    // Current() is read only after a MoveNext() that returned true. The sequence is taken by
    // reference so that the caller can still ask it whether the walk ended in a failure.
    while (rows.MoveNext())
        records.push_back(rows.Current());
    return records;
}

TEST(MessageRows, WorldRowsReadTextsIntegersAndTheSeventhValue)
{
    // The first row has eight values, of which the eighth is ignored, and " 1" shows that a
    // leading space does not spoil a number. In the second row a null text becomes "" and a null
    // seventh value stays a JSON null.
    const auto reply = ReadReply<net::WorldListReply>(
        R"({"type":"worlds","status":"ok","worlds":[["North","n"," 1","-2","3","4",{"x":1},"eighth"],)"
        R"([null,"s","0","0","0","0",null]]})");
    EXPECT_EQ(reply.Type, "worlds");
    auto rows = MessageRows::ReadWorldRows(reply);
    const auto records = Walk(rows);
    EXPECT_FALSE(rows.Failed());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Name, "North");
    EXPECT_EQ(records[0].SecondText, "n");
    EXPECT_EQ(records[0].Numbers, (std::array<int, 4> { 1, -2, 3, 4 }));
    EXPECT_EQ(records[0].Last, nlohmann::json::parse(R"({"x":1})"));
    EXPECT_EQ(records[1].Name, "");
    EXPECT_TRUE(records[1].Last.is_null());
}

TEST(MessageRows, EmptyAndMissingTablesHaveNoRows)
{
    for (const char* text : { R"({"worlds":[]})", R"({})", R"({"worlds":null})" }) {
        SCOPED_TRACE(text);
        const auto reply = ReadReply<net::WorldListReply>(text);
        auto rows = MessageRows::ReadWorldRows(reply);
        EXPECT_FALSE(rows.MoveNext());
        EXPECT_FALSE(rows.Failed());
        // Asking again after the end must give the same answer, not restart or fail.
        EXPECT_FALSE(rows.MoveNext());
    }
}

TEST(MessageRows, PointRowsParseTheirNumbersFromTexts)
{
    // The second row mixes JSON numbers with texts: 3 is read as 3.0f, the comma in "1,000.25" is
    // a thousands separator, and the number 7 becomes the text "7".
    const auto reply = ReadReply<net::PointListReply>(R"({"points":[["1.5","2","word"],[3,"1,000.25",7]]})");
    auto rows = MessageRows::ReadPointRows(reply);
    const auto records = Walk(rows);
    ASSERT_FALSE(rows.Failed()) << rows.Error();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].X, 1.5f);
    EXPECT_EQ(records[0].Y, 2.0f);
    EXPECT_EQ(records[0].Value, "word");
    EXPECT_EQ(records[1].X, 3.0f);
    EXPECT_EQ(records[1].Y, 1000.25f);
    EXPECT_EQ(records[1].Value, "7");
}

TEST(MessageRows, ARowThatDoesNotFitEndsTheWalkAfterTheGoodRows)
{
    struct Case {
        const char* why;
        const char* table;
        std::size_t goodRows;
        const char* reason;
    };
    // Row numbers in the reasons count from 0: the first chat row has its seven values and is
    // handed out, the second has six, so the walk ends at row 1 with one good row.
    const Case cases[] = {
        { "a chat row of six values", R"([["1","2","3","4","5","6","7"],["1","2","3","4","5","6"]])", 1, "too few values at row 1" },
        { "a null row", R"([null])", 0, "not an array at row 0" },
        { "a row that is a text", R"(["1,2,3,4,5,6,7"])", 0, "not an array at row 0" },
        { "a table that is an object", R"({"a":1})", 0, "table is not an array" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto reply = ReadReply<net::ChatListReply>(std::string(R"({"chat":)") + c.table + "}");
        auto rows = MessageRows::ReadChatRows(reply);
        EXPECT_EQ(Walk(rows).size(), c.goodRows);
        ASSERT_TRUE(rows.Failed());
        EXPECT_NE(rows.Error().find(c.reason), std::string::npos) << rows.Error();
        // A failed sequence stays ended; it does not skip the bad row and go on.
        EXPECT_FALSE(rows.MoveNext());
    }
}

TEST(MessageRows, BadNumbersAndNullsFailWorldAndPointRows)
{
    // The numbers of a world row stand at places 2 to 5, so "x" at place 4 and null at place 5
    // both fail. A null is an error there, while a null text or last value is accepted.
    const std::pair<const char*, const char*> worldCases[] = {
        { R"([["a","b","1","2","x","4","7"]])", "not a number" },
        { R"([["a","b","1","2","3",null,"7"]])", "is null" },
        { R"([["a","b","1","2","3","4"]])", "too few values" },
    };
    for (const auto& [table, reason] : worldCases) {
        SCOPED_TRACE(table);
        const auto reply = ReadReply<net::WorldListReply>(std::string(R"({"worlds":)") + table + "}");
        auto rows = MessageRows::ReadWorldRows(reply);
        EXPECT_FALSE(rows.MoveNext());
        EXPECT_NE(rows.Error().find(reason), std::string::npos) << rows.Error();
    }
    // The bare table is accepted as well as a whole reply. A null third value fails a point row,
    // unlike the last value of a world row.
    const auto pointTable = ReadReply<net::PointListReply>(R"({"points":[["1","2",null],["1.5.5","2","w"]]})").Table;
    auto points = MessageRows::ReadPointRows(pointTable);
    EXPECT_FALSE(points.MoveNext());
    EXPECT_NE(points.Error().find("is null"), std::string::npos);
}

TEST(MessageRows, WalkingAgainStartsAFreshWalk)
{
    const auto reply = ReadReply<net::ChatListReply>(R"({"chat":[["1","2","3","4","5","6","7"]]})");
    auto first = MessageRows::ReadChatRows(reply);
    EXPECT_EQ(Walk(first).size(), 1u);
    auto second = MessageRows::ReadChatRows(reply);
    const auto records = Walk(second);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Values[6], "7");
}

TEST(MessageRows, ATableOfTheWrongTypeFailsTheReplyOnlyWhenWalked)
{
    // The table is kept as raw JSON by the parse, so the text "none" leaves Status readable and
    // shows up as a failure at the first MoveNext().
    const auto reply = ReadReply<net::PointListReply>(R"({"status":"ok","points":"none"})");
    EXPECT_EQ(reply.Status, "ok");
    auto rows = MessageRows::ReadPointRows(reply);
    EXPECT_FALSE(rows.MoveNext());
    EXPECT_TRUE(rows.Failed());
}

} // namespace
