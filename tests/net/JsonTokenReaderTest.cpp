#include "net/JsonTokenReader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using net::JsonTokenReader;
using nlohmann::json;

TEST(JsonTokenReader, TryGetIntReadsNumbersAndNumericTexts)
{
    struct Case {
        const char* token;
        std::optional<int> value;
    };
    const Case cases[] = {
        { "12", 12 },
        { R"(" -12 ")", -12 },
        { R"("+5")", 5 },
        { R"("12.5")", std::nullopt },
        { "12.9", 12 },
        { "-12.9", -12 },
        { "2147483648", std::nullopt },   // beyond 32 bits
        { "1e20", std::nullopt },
        { "-2147483648.5", std::numeric_limits<int>::min() }, // cut toward zero it fits
        { "-2147483649.5", std::nullopt },
        { "true", std::nullopt },
        { "null", std::nullopt },
        { "[1]", std::nullopt },
        { R"({"value":1})", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const json token = json::parse(c.token);
        EXPECT_EQ(JsonTokenReader::TryGetInt(&token), c.value);
    }
    EXPECT_EQ(JsonTokenReader::TryGetInt(nullptr), std::nullopt);
}

TEST(JsonTokenReader, TryGetIntArrayNeedsEveryElement)
{
    const json mixed = json::parse(R"([1,"2",3.7])");
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(&mixed), (std::vector<int> { 1, 2, 3 }));
    const json word = json::parse(R"([1,"two"])");
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(&word), std::nullopt);
    const json object = json::parse(R"({"a":1})");
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(&object), std::nullopt);
    const json empty = json::array();
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(&empty), std::vector<int> {});
}

TEST(JsonTokenReader, TokenTextUnwrapsValueObjects)
{
    struct Case {
        const char* token;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        { R"("word")", "word" },
        { "42", "42" },
        { "1.5", "1.5" },
        { "true", "true" },
        { "null", std::nullopt },
        { R"({"value":"inner"})", "inner" },
        { R"({"value":7})", "7" },
        { R"({"value":null})", std::nullopt },
        { R"({"other":1})", std::nullopt },
        { "[1,2]", "[1,2]" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const json token = json::parse(c.token);
        EXPECT_EQ(JsonTokenReader::TokenText(&token), c.text);
    }
    EXPECT_EQ(JsonTokenReader::TokenText(nullptr), std::nullopt);
}

TEST(JsonTokenReader, TextValueConverterSkipsArraysAndFlags)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        { R"("a")", "a" }, { "3", "3" }, { "0.25", "0.25" }, { R"({"value":"v"})", "v" },
        { "null", std::nullopt }, { "[\"a\"]", std::nullopt }, { "false", std::nullopt },
    };
    for (const auto& [token, text] : cases) {
        SCOPED_TRACE(token);
        EXPECT_EQ(JsonTokenReader::TextValueConverter::Read(json::parse(token)), text);
    }
    EXPECT_EQ(JsonTokenReader::TextValueConverter::Write(std::string("a")).dump(), R"("a")");
}

TEST(JsonTokenReader, PairArrayConverterKeepsRowsOfTwoTexts)
{
    // Two strings; one string; an empty string and a string; two integers; not an array.
    const auto pairs = JsonTokenReader::PairArrayConverter::Read(
        json::parse(R"([["a","b"],["c"],["","d"],[1,2],"e"])"));
    ASSERT_TRUE(pairs);
    const std::vector<JsonTokenReader::StringPair> expected { { "a", "b" }, { "1", "2" } };
    EXPECT_EQ(*pairs, expected);
    EXPECT_EQ(JsonTokenReader::PairArrayConverter::Read(json()), std::nullopt);
    EXPECT_EQ(JsonTokenReader::PairArrayConverter::Read(json::parse(R"({"a":1})")), std::nullopt);
    EXPECT_EQ(JsonTokenReader::PairArrayConverter::Read(JsonTokenReader::PairArrayConverter::Write(expected)), expected);
}

TEST(JsonTokenReader, IntArrayMapConverterKeepsArraysOfFourOrMore)
{
    const auto map = JsonTokenReader::IntArrayMapConverter::Read(
        json::parse(R"({"three":[1,2,3],"four":[1,2,3,"4"],"bad":[1,2,3,"x"],"":[1,2,3,4],"five":[5,4,3,2,1.5]})"));
    const JsonTokenReader::IntArrayMap expected { { "five", { 5, 4, 3, 2, 1 } }, { "four", { 1, 2, 3, 4 } } };
    EXPECT_EQ(map, expected);
    EXPECT_TRUE(JsonTokenReader::IntArrayMapConverter::Read(json()).empty());
    EXPECT_TRUE(JsonTokenReader::IntArrayMapConverter::Read(json::parse("[[1,2,3,4]]")).empty());
    EXPECT_EQ(JsonTokenReader::IntArrayMapConverter::Read(JsonTokenReader::IntArrayMapConverter::Write(expected)), expected);
}

} // namespace
