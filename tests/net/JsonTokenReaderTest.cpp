#include "net/JsonTokenReader.h"

#include "foundation/json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using net::JsonTokenReader;

// The token of a JSON text, with its document.
foundation::JsonNode Parse(std::string_view text)
{
    auto document = foundation::JsonDocument::Parse(text);
    EXPECT_TRUE(document) << document.Error();
    return document ? foundation::JsonNode((*document)->Root()) : foundation::JsonNode();
}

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
        const auto token = Parse(c.token);
        EXPECT_EQ(JsonTokenReader::TryGetInt(token.Get()), c.value);
    }
    EXPECT_EQ(JsonTokenReader::TryGetInt(nullptr), std::nullopt);
}

TEST(JsonTokenReader, TryGetIntArrayNeedsEveryElement)
{
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(Parse(R"([1,"2",3.7])").Get()), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(Parse(R"([1,"two"])").Get()), std::nullopt);
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(Parse(R"({"a":1})").Get()), std::nullopt);
    EXPECT_EQ(JsonTokenReader::TryGetIntArray(Parse("[]").Get()), std::vector<int> {});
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
        const auto token = Parse(c.token);
        EXPECT_EQ(JsonTokenReader::TokenText(token.Get()), c.text);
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
        EXPECT_EQ(JsonTokenReader::TextValueConverter::Read(*Parse(token).Get()), text);
    }
    EXPECT_EQ(JsonTokenReader::TextValueConverter::Write(std::string("a")).dump(), R"("a")");
}

TEST(JsonTokenReader, PairArrayConverterKeepsRowsOfTwoTexts)
{
    // Two strings; one string; an empty string and a string; two integers; not an array.
    const auto pairs = JsonTokenReader::PairArrayConverter::Read(
        *Parse(R"([["a","b"],["c"],["","d"],[1,2],"e"])").Get());
    ASSERT_TRUE(pairs);
    const std::vector<JsonTokenReader::StringPair> expected { { "a", "b" }, { "1", "2" } };
    EXPECT_EQ(*pairs, expected);
    EXPECT_EQ(JsonTokenReader::PairArrayConverter::Read(*Parse("null").Get()), std::nullopt);
    EXPECT_EQ(JsonTokenReader::PairArrayConverter::Read(*Parse(R"({"a":1})").Get()), std::nullopt);
    const auto written = Parse(JsonTokenReader::PairArrayConverter::Write(expected).dump());
    EXPECT_EQ(JsonTokenReader::PairArrayConverter::Read(*written.Get()), expected);
}

TEST(JsonTokenReader, IntArrayMapConverterKeepsArraysOfFourOrMoreInTheTextsOrder)
{
    const auto map = JsonTokenReader::IntArrayMapConverter::Read(*Parse(
        R"({"three":[1,2,3],"four":[1,2,3,"4"],"bad":[1,2,3,"x"],"":[1,2,3,4],"five":[5,4,3,2,1.5],"four":[4,4,4,4]})")
            .Get());
    // The repeated name keeps its first place with the later value.
    const JsonTokenReader::IntArrayMap expected { { "four", { 4, 4, 4, 4 } }, { "five", { 5, 4, 3, 2, 1 } } };
    EXPECT_EQ(map, expected);
    EXPECT_TRUE(JsonTokenReader::IntArrayMapConverter::Read(*Parse("null").Get()).empty());
    EXPECT_TRUE(JsonTokenReader::IntArrayMapConverter::Read(*Parse("[[1,2,3,4]]").Get()).empty());
    const auto written = Parse(JsonTokenReader::IntArrayMapConverter::Write(expected).dump());
    EXPECT_EQ(JsonTokenReader::IntArrayMapConverter::Read(*written.Get()), expected);
}

} // namespace
