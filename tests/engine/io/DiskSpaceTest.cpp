/*
 * Checks the disk space queries, in megabytes, on a temporary directory, and the clamp that
 * narrows a 64-bit amount to 32 bits. The queries return an optional, so a failed measurement
 * differs from a full disk.
 */
#include "engine/io/DiskSpace.h"

#include "engine/core/Log.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(DiskSpace, FreeAndBusyFitInTheTotal)
{
    support::TempDirectory directory;

    const auto total = engine::TotalDiskSpaceMegabytes(directory.path());
    const auto free = engine::FreeDiskSpaceMegabytes(directory.path());
    const auto busy = engine::BusyDiskSpaceMegabytes(directory.path());

    // ASSERT stops the test here if one is missing, as the lines below dereference all three.
    ASSERT_TRUE(total && free && busy);
    EXPECT_GT(*free, 0);
    EXPECT_LE(*free, *total);
    EXPECT_LE(*busy, *total);
}

TEST(DiskSpace, MissingPathIsMeasuredAtItsNearestExistingParent)
{
    support::TempDirectory directory;
    const auto missing = directory.path() / "not" / "made" / "yet.bin";

    // Totals can be compared for equality since they stay put; free space may change between two
    // calls, so for it just a result is required.
    EXPECT_EQ(engine::TotalDiskSpaceMegabytes(missing), engine::TotalDiskSpaceMegabytes(directory.path()));
    EXPECT_TRUE(engine::FreeDiskSpaceMegabytes(missing));
    EXPECT_TRUE(engine::FreeDiskSpaceMegabytes("relative/and/missing"));
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "not"));
}

TEST(DiskSpace, EmptyPathIsAWarnedFailure)
{
    engine::LogCapture log;

    EXPECT_EQ(engine::FreeDiskSpaceMegabytes({}), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

TEST(DiskSpace, SaturateToInt32ClampsAtBothEnds)
{
    // Held in 64 bits so that max + 1 and min - 1 do not overflow: 2147483648 goes in and
    // 2147483647 comes back.
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {0, 0},
        {max, std::numeric_limits<std::int32_t>::max()},     // the last value kept
        {max + 1, std::numeric_limits<std::int32_t>::max()}, // the first clamped
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {min, std::numeric_limits<std::int32_t>::min()},
        {min - 1, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(engine::SaturateToInt32(value), expected) << value;
}

} // namespace
