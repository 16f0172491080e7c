/*
 * Checks conversion between numbers and text in one fixed format, whatever the locale. Parsing
 * yields an empty optional for text it refuses, and formatting gives the shortest text that parses
 * back to the same float.
 */
#include "foundation/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using foundation::NumberText;

TEST(NumberText, ParsesIntegers)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Blanks around the number are allowed, blanks inside it are not. Both ends of the int range
    // parse, and one past the top is refused instead of wrapping round.
    const Case cases[] = {
        { "42", 42 },
        { "  -12 ", -12 },
        { "+7", 7 },
        { "2147483647", 2147483647 },
        { "-2147483648", std::numeric_limits<int>::min() },
        { "2147483648", std::nullopt },  // one past the largest
        { "12.5", std::nullopt },        // a fraction
        { "1,000", std::nullopt },       // group separators are for floats only
        { "", std::nullopt },
        { "-", std::nullopt },
        { "12a", std::nullopt },
        { "- 1", std::nullopt },         // a blank between sign and digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::ParseInt(c.text), c.value);
    }
}

TEST(NumberText, ParsesFloatsInTheFixedCulture)
{
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Commas before the decimal mark are dropped wherever they stand among the digits, so "1,5" is
    // 15. Unlike ParseInt, a value too large is no failure: it becomes infinity, and one too small
    // becomes zero.
    const Case cases[] = {
        { "1.5", 1.5f },
        { " -0.25 ", -0.25f },
        { "1,234.5", 1234.5f },
        { ".5", 0.5f },
        { "3.", 3.0f },
        { "1e3", 1000.0f },
        { "2.5E-1", 0.25f },
        { "1e60", std::numeric_limits<float>::infinity() }, // beyond the float range
        { "-1e-60", -0.0f },
        { "1,5", 15.0f },                                  // a comma groups, it never marks decimals
        { ",5", std::nullopt },                            // a group separator needs digits before it
        { "1.2.3", std::nullopt },
        { "1.5,0", std::nullopt },                         // no groups after the decimal mark
        { "e5", std::nullopt },
        { "1e", std::nullopt },
        { "abc", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::ParseFloat(c.text), c.value);
    }
    // NaN equals nothing, itself included, so it cannot stand in the table. The fallback 0 makes a
    // refused text fail the check.
    EXPECT_TRUE(std::isnan(NumberText::ParseFloat("NaN").value_or(0.0f)));
}

TEST(NumberText, FormatsFloatsByTheirShortestTextAndReadsThemBack)
{
    EXPECT_EQ(NumberText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(NumberText::FormatFloat(-2.0f), "-2");
    EXPECT_EQ(NumberText::FormatFloat(std::numeric_limits<float>::infinity()), "Infinity");
    // Includes the smallest denormal and an infinity, so the parser must also accept the word that
    // FormatFloat writes for it.
    for (float value : { 0.1f, 123456.78f, -1e-7f, 3.4e38f, std::numeric_limits<float>::denorm_min(),
             -std::numeric_limits<float>::infinity() }) {
        SCOPED_TRACE(value);
        EXPECT_EQ(NumberText::ParseFloat(NumberText::FormatFloat(value)), value);
    }
}

} // namespace
