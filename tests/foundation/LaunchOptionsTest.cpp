/*
 * Checks how five launch flags combine into four feature tests, and which menu names are reserved.
 * Callers ask LaunchOptions for the combined answers, since one flag can overrule another;
 * ReservedNames compares a whole name exactly with three constants.
 */
#include "foundation/settings/LaunchOptions.h"
#include "foundation/text/ReservedNames.h"
#include "foundation/TextConstantsShell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using foundation::LaunchOptions;

TEST(LaunchOptions, FeatureTestsFollowTheBoardAndTheOptions)
{
    struct Case {
        const char* why;
        LaunchOptions::Flags flags;
        bool feature1Off;
        bool feature2Off;
        bool feature4Off;
        bool feature3On;
    };
    // Flags a case does not name keep their defaults, of which flag1 and flag4 are true. The table
    // follows these rules: features 1, 2 and 4 are off unless flag0 and their own flag are both
    // set, and feature 3 is on when flag0 and flag3 are set and flag2 is not. With flag0, flag2
    // and flag3 set, feature 2 is on and feature 3 stays off.
    const Case cases[] = {
        {"installer defaults, no board", {}, true, true, true, false},
        {"installer defaults with the board", {.flag0 = true}, false, true, false, false},
        {"no board overrules every option", {.flag0 = false, .flag1 = true, .flag2 = true, .flag3 = true, .flag4 = true},
            true, true, true, false},
        {"option 3 with the board", {.flag0 = true, .flag3 = true}, false, true, false, true},
        {"option 2 overrules option 3", {.flag0 = true, .flag2 = true, .flag3 = true}, false, false, false, false},
        {"every option off with the board", {.flag0 = true, .flag1 = false, .flag4 = false}, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const LaunchOptions options(c.flags);
        EXPECT_EQ(options.IsFeature1Off(), c.feature1Off);
        EXPECT_EQ(options.IsFeature2Off(), c.feature2Off);
        EXPECT_EQ(options.IsFeature4Off(), c.feature4Off);
        EXPECT_EQ(options.IsFeature3On(), c.feature3On);
    }
}

TEST(LaunchOptions, DefaultsAreTheInstallersSettings)
{
    // The table above leans on these values: a changed default changes the outcome of its rows
    // that leave flags out.
    const LaunchOptions options;
    EXPECT_FALSE(options.Flag0());
    EXPECT_TRUE(options.Flag1());
    EXPECT_FALSE(options.Flag2());
    EXPECT_FALSE(options.Flag3());
    EXPECT_TRUE(options.Flag4());
}

TEST(ReservedNames, OnlyTheThreeExactNamesAreReserved)
{
    using foundation::ReservedNames;
    // The order B, C, A is part of what is checked, so code that goes by index can rely on it.
    EXPECT_EQ(ReservedNames::Names()[0], TextConstants::MenuKeyB);
    EXPECT_EQ(ReservedNames::Names()[1], TextConstants::MenuKeyC);
    EXPECT_EQ(ReservedNames::Names()[2], TextConstants::MenuKeyA);

    struct Case {
        std::string name;
        bool reserved;
        const char* why;
    };
    std::string upper(TextConstants::MenuKeyA);
    // toupper is undefined for negative values other than EOF, and char may be signed, hence the
    // cast to unsigned char first.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Case cases[] = {
        {std::string(TextConstants::MenuKeyA), true, "key A"},
        {std::string(TextConstants::MenuKeyB), true, "key B"},
        {std::string(TextConstants::MenuKeyC), true, "key C"},
        {"", false, "empty"},
        {upper, false, "other letter case"},
        {std::string(TextConstants::MenuKeyA) + " ", false, "a trailing blank"},
        {std::string(TextConstants::MenuKeyA).substr(1), false, "a part of a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ReservedNames::Contains(c.name), c.reserved);
    }
}

} // namespace
