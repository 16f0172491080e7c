#include "net/StoredVersionGate.h"
#include "net/VersionString.h"

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/settings/ClientConfig.h"

#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace {

using net::StoredVersionGate;
using net::VersionString;

TEST(VersionString, ComparesPartByPartAsWholeNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"1.2", "1.2.0", 0},
        {"1.10", "1.9", 1},
        {"2", "1.99.99", 1},
        {"1.2.3", "1.2.4", -1},
        {"1.2a", "1.2", -1},       // the part 2a is not a number and counts as 0
        {"x1.5", "0.5", 0},        // likewise x1
        {"", "0", -1},             // blank is older than any text, 0 included
        {" \t", "0", -1},
        {"0", "", 1},
        {"", " ", 0},
        {"1. 2", "1.2", 0},        // blanks around a number are allowed
        {"1 .2", "1.2", 0},
        {"1..2", "1.0.2", 0},      // an empty part counts as 0
        {"1.", "1", 0},
        {"+3", "3", 0},
        {"-1", "0", -1},
        {"2147483647", "2147483646", 1}, // the largest part that reads
        {"2147483648", "0", 0},          // the first that overflows counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(VersionString::Compare(c.a, c.b), c.expected);
        EXPECT_EQ(VersionString::Compare(c.b, c.a), -c.expected);
    }
}

TEST(VersionString, ParsePartReadsA32BitIntegerOrGivesZero)
{
    EXPECT_EQ(VersionString::ParsePart(" 12 "), 12);
    EXPECT_EQ(VersionString::ParsePart("-2147483648"), INT_MIN);
    EXPECT_EQ(VersionString::ParsePart("-2147483649"), 0);
    EXPECT_EQ(VersionString::ParsePart("1 2"), 0);
    EXPECT_EQ(VersionString::ParsePart("0x10"), 0);
    EXPECT_EQ(VersionString::ParsePart(""), 0);
}

class StoredVersionGateTest : public ::testing::Test {
protected:
    ~StoredVersionGateTest() override
    {
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Application::SetVersion("");
    }

    support::ScopedPersistentData m_data;
};

TEST_F(StoredVersionGateTest, StoresTheVersionAndSavesAtOnce)
{
    StoredVersionGate::Store("1.4.2");

    EXPECT_EQ(StoredVersionGate::Get(), "1.4.2");
    // Saved: a restart (a fresh read of the file) still finds it.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(StoredVersionGate::Get(), "1.4.2");
}

TEST_F(StoredVersionGateTest, BlankVersionLeavesTheStoredOneUnchanged)
{
    StoredVersionGate::Store("2.0");
    StoredVersionGate::Store("");
    StoredVersionGate::Store("  ");
    EXPECT_EQ(StoredVersionGate::Get(), "2.0");
}

TEST_F(StoredVersionGateTest, ConfiguredDefaultStandsInUntilAVersionIsStored)
{
    EXPECT_EQ(StoredVersionGate::Get(), std::nullopt) << "no record loaded";
    foundation::ClientConfig config;
    config.defaultStoredVersion = "1.0";
    foundation::ClientConfig::SetCurrent(config);
    EXPECT_EQ(StoredVersionGate::Get(), "1.0");
    StoredVersionGate::Store("1.5");
    EXPECT_EQ(StoredVersionGate::Get(), "1.5");
}

TEST_F(StoredVersionGateTest, IsNewerNeedsANonBlankSecondText)
{
    EXPECT_TRUE(StoredVersionGate::IsNewer("1.3", "1.2"));
    EXPECT_FALSE(StoredVersionGate::IsNewer("1.2", "1.2"));
    EXPECT_FALSE(StoredVersionGate::IsNewer("9.9", ""));
    EXPECT_FALSE(StoredVersionGate::IsNewer("9.9", " "));
}

TEST_F(StoredVersionGateTest, ClientIsNewerThanStoredComparesTheApplicationVersion)
{
    engine::Application::SetVersion("1.5");
    EXPECT_FALSE(StoredVersionGate::IsClientNewerThanStored()) << "nothing stored, no default";
    StoredVersionGate::Store("1.4");
    EXPECT_TRUE(StoredVersionGate::IsClientNewerThanStored());
    StoredVersionGate::Store("1.5.0");
    EXPECT_FALSE(StoredVersionGate::IsClientNewerThanStored());
}

} // namespace
