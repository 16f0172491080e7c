/*
 * Text and typed binary files are written to a temporary directory and read back through the
 * helpers. The binary tests cover the round trip, a missing file, a file written with another
 * element type, and files whose bytes are malformed. Each load gets a vector that already holds a
 * value, so an old element left behind would show up.
 */
#include "foundation/FileHelpers.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using foundation::FileHelpers;

TEST(FileHelpers, ReadTextGivesNothingForAMissingFile)
{
    support::TempDirectory directory;
    EXPECT_FALSE(FileHelpers::ReadText(directory.path() / "missing.txt"));
    ASSERT_TRUE(engine::WriteFileAtomically(directory.path() / "a.txt", "line\n"));
    EXPECT_EQ(FileHelpers::ReadText(directory.path() / "a.txt"), "line\n");
}

TEST(FileHelpers, BinaryValuesComeBackAsWritten)
{
    support::TempDirectory directory;
    const auto path = directory.path() / "points.bin";
    const std::vector<float> written { 1.5f, -2.0f, 1e-7f };
    ASSERT_TRUE(FileHelpers::SaveBinary<float>(path, written));
    std::vector<float> read { 9.0f };
    FileHelpers::LoadBinary(path, read);
    EXPECT_EQ(read, written);

    // The element type is spelled out because an empty brace list gives nothing to deduce it from.
    ASSERT_TRUE(FileHelpers::SaveBinary<std::int32_t>(path, {}));
    std::vector<std::int32_t> none { 1 };
    FileHelpers::LoadBinary(path, none);
    EXPECT_TRUE(none.empty());
}

TEST(FileHelpers, LoadBinaryLeavesNothingForMissingOrForeignFiles)
{
    support::TempDirectory directory;
    std::vector<float> values { 1.0f };
    FileHelpers::LoadBinary(directory.path() / "missing.bin", values);
    EXPECT_TRUE(values.empty());

    const auto path = directory.path() / "ints.bin";
    ASSERT_TRUE(FileHelpers::SaveBinary<std::int32_t>(path, std::vector<std::int32_t> { 1, 2 }));
    // Eight bytes that come before the four-byte count in the cases below. The strings with zero
    // bytes are built with a length, since a plain literal would end at its first zero.
    const std::string header = "CBINi\x04" + std::string(2, '\0');
    struct Case {
        const char* why;
        std::string bytes;
    };
    // Third case: the count says 2 but only four bytes follow, enough for one integer. Fourth
    // case: the count says 0 and four bytes follow.
    const Case cases[] = {
        { "shorter than the header", "CBIN" },
        { "another magic", "XBINf\x04" + std::string(2, '\0') + std::string(4, '\0') },
        { "a count larger than the data", header + std::string("\x02\0\0\0", 4) + std::string(4, '\0') },
        { "data beyond the count", header + std::string("\x00\0\0\0", 4) + std::string(4, '\0') },
    };
    // Capturing starts after the missing file was tried, so that load has no part in the count at
    // the end.
    engine::LogCapture log;
    std::vector<std::int32_t> ints { 5 };
    FileHelpers::LoadBinary(path, ints);
    EXPECT_EQ(ints, (std::vector<std::int32_t> { 1, 2 }));
    std::vector<float> asFloats { 5.0f };
    FileHelpers::LoadBinary(path, asFloats); // written as integers
    EXPECT_TRUE(asFloats.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(engine::WriteFileAtomically(path, c.bytes));
        ints = { 5 };
        FileHelpers::LoadBinary(path, ints);
        EXPECT_TRUE(ints.empty());
    }
    // One error for the integers read as floats and one for each malformed file, 1 + 4 = 5. The
    // matching load of 1 and 2 must add none.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u + std::size(cases));
}

} // namespace
