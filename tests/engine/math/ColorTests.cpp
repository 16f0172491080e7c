/*
 * Checks the float colour, its byte form and the HTML text built on top of them. The conversion to
 * bytes is the common base: a channel is clamped to 0 to 1, scaled by 255 and rounded, with halves
 * going to the even neighbour. The parsing and formatting tests depend on that rule, since they
 * compare parsed colours as bytes and expect hex digits of the rounded values. Plain colour
 * arithmetic, by contrast, is not clamped.
 */
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// Color32 and not in the unnamed one below. The casts matter because a stream prints a uint8_t as
// a character: 65 would appear as A.
inline void PrintTo(const Color32& c, std::ostream* os)
{
    *os << "Color32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace {

TEST(Color, ThreeChannelsMeanOpaque)
{
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(Color::clear(), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Color::black(), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Color::grey(), Color::gray());
    // Alpha takes part too: red plus blue has alpha 2, and subtracting black, which is (0, 0, 0,
    // 1), brings it back to 1.
    EXPECT_EQ(Color::magenta(), Color::red() + Color::blue() - Color::black());
}

TEST(Color, ArithmeticIsPerChannelIncludingAlpha)
{
    const Color a { 0.2f, 0.4f, 0.6f, 0.8f };
    // The third channel gives 0.6 * 2 = 1.2, which shows that products may exceed 1.
    EXPECT_EQ(a * Color(0.5f, 0.5f, 2.0f, 0.5f), Color(0.1f, 0.2f, 1.2f, 0.4f));
    EXPECT_EQ(a + a, a * 2.0f);
    EXPECT_EQ(2.0f * a / 4.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    // A factor of 3 is held at 1 here, while LerpUnclamped in the next line goes past the end
    // colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::white(), 2.0f), Color(2.0f, 2.0f, 2.0f, 2.0f));
    // Whatever tolerance equality allows, it must be smaller than 0.00002.
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.50002f));
}

TEST(Color32, ConversionClampsThenRoundsHalvesToEven)
{
    struct Case {
        float channel;
        std::uint8_t byte;
    };
    // The half-way rows separate this rule from rounding up, which would give 127, 3 and 179 where
    // 126, 2 and 178 are expected. NaN needs a defined result because casting it straight to an
    // integer is undefined behaviour.
    const std::vector<Case> cases = {
        { 0.0f, 0 },
        { 1.0f, 255 },
        { 0.5f, 128 }, // 127.5 to the even 128
        { 126.5f / 255.0f, 126 }, // 126.5 to the even 126
        { 2.5f / 255.0f, 2 }, // 2.5 to 2
        { 3.5f / 255.0f, 4 }, // 3.5 to 4
        { 0.2f, 51 },
        { 0.7f, 178 }, // the product is exactly 178.5: to 178
        { 0.9f, 230 }, // 229.5 to 230
        { -0.3f, 0 }, // clamped
        { 1.7f, 255 }, // clamped
        { Mathf::Infinity, 255 },
        { std::numeric_limits<float>::quiet_NaN(), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The value goes into red and alpha, so alpha is shown to follow the same rule, and green
        // shows that nothing spills into a neighbour.
        const Color32 converted { Color(c.channel, 0.0f, 0.0f, c.channel) };
        EXPECT_EQ(converted.r, c.byte);
        EXPECT_EQ(converted.a, c.byte);
        EXPECT_EQ(converted.g, 0);
    }
}

TEST(Color32, EveryByteSurvivesARoundTripThroughColor)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        // Green runs the opposite way, for instance 10, 245, 10, so swapping it with a neighbour
        // would be noticed.
        const Color32 original { byte, static_cast<std::uint8_t>(255 - value), byte, 255 };
        ASSERT_EQ(Color32(static_cast<Color>(original)), original) << value;
    }
    EXPECT_EQ(static_cast<Color>(Color32(255, 0, 51, 128)), Color(1.0f, 0.0f, 0.2f, 128.0f / 255.0f));
}

// The expected colour is compared only when ok is true.
struct ParseCase {
    const char* text;
    bool ok;
    Color32 expected;
};

TEST(ColorUtility, TryParseHtmlStringReadsHexAndNames)
{
    // The number of digits selects the form: 3 or 4 are doubled, so F becomes FF and 8 becomes 88,
    // while 6 or 8 are read in pairs. Forms without alpha come out opaque. Names match in any
    // letter case but must match in full.
    const std::vector<ParseCase> cases = {
        { "#FF8000", true, { 255, 128, 0, 255 } }, { "#ff8000", true, { 255, 128, 0, 255 } },
        { "#11223344", true, { 0x11, 0x22, 0x33, 0x44 } },
        { "#F80", true, { 0xFF, 0x88, 0x00, 255 } }, // each digit doubled
        { "#F808", true, { 0xFF, 0x88, 0x00, 0x88 } }, { "red", true, { 255, 0, 0, 255 } },
        { "Teal", true, { 0, 128, 128, 255 } }, { "GREY", true, { 128, 128, 128, 255 } },
        { "yellow", true, { 255, 255, 0, 255 } }, { "", false, {} }, { "#", false, {} },
        { "#12345", false, {} }, // five digits: no such form
        { "#123456789", false, {} }, // too long
        { "#GG0000", false, {} }, // not hex
        { "FF0000", false, {} }, // hex needs its '#'
        { "#FF0000 ", false, {} }, // trailing space
        { " red", false, {} }, // leading space
        { "reddish", false, {} }, // not a name
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Four different channel values, so that a failed parse that wrote even one of them would
        // show.
        const Color untouched { 0.1f, 0.2f, 0.3f, 0.4f };
        Color color = untouched;
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.ok);
        if (c.ok)
            EXPECT_EQ(Color32(color), c.expected);
        else
            EXPECT_EQ(color, untouched);
    }
}

TEST(ColorUtility, FormatsUpperCaseHexWithoutTheHash)
{
    // 0.5 * 255 = 127.5 rounds to 128, which is 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.0f, 0.5f, 0.0f, 0.0f)), "FF800000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(-1.0f, 2.0f, 0.2f)), "00FF33"); // clamped
    Color parsed;
    // The formatter leaves out the '#' that the parser demands for hex, so the caller has to add
    // it.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    // Compared as bytes because the text carries just 8 bits per channel.
    EXPECT_EQ(Color32(parsed), Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)));
}

} // namespace
} // namespace engine
