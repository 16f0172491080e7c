/*
 * Exercises the file helpers against a real directory: atomic writes, whole-file reads and moving
 * a bad file aside. Each test makes its own temporary directory and arranges or inspects files
 * mainly with WriteRaw, ReadRaw and NamesIn, which do not call the helpers under test, so a
 * mistake in one helper cannot hide another. Failures are provoked through the file system itself.
 * Where reporting matters, a LogCapture is created after the setup and shows what the call logged.
 */
#include "engine/io/FileUtil.h"

#include "engine/core/Log.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <regex>

namespace engine {
namespace {

using test::ReadRaw;
using test::WriteRaw;

TEST(FileUtil, WriteCreatesParentsAndReadsBackEveryByte)
{
    support::TempDirectory dir;
    auto file = dir.path() / "a" / "b" / "blob.bin";
    // The explicit length keeps the nul: 4 letters, the nul, two high bytes, CR and LF make 9.
    // Without it the string would end after "text". The CR LF pair would expose newline
    // translation.
    const std::string bytes("text\0\xff\x80\r\n", 9);

    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    EXPECT_EQ(ReadTextFile(file), bytes);
    auto binary = ReadBinaryFile(file);
    // An assertion, because the next line dereferences the result.
    ASSERT_TRUE(binary);
    EXPECT_EQ(std::string(binary->begin(), binary->end()), bytes);

    // A shorter replacement leaves nothing of the old content and no temporary beside it.
    ASSERT_TRUE(WriteFileAtomically(file, "xy"));
    EXPECT_EQ(ReadRaw(file), "xy");
    EXPECT_EQ(test::NamesIn(file.parent_path()), std::vector<std::string> {"blob.bin"});
}

TEST(FileUtil, ReadingAMissingFileIsQuietAndAnUnreadableOneIsLogged)
{
    support::TempDirectory dir;
    LogCapture log;
    EXPECT_FALSE(ReadTextFile(dir.path() / "missing"));
    EXPECT_FALSE(ReadBinaryFile(dir.path() / "missing"));
    EXPECT_TRUE(log.Entries().empty());

    // A directory opens but cannot be read.
    EXPECT_FALSE(ReadTextFile(dir.path()));
    // Exactly one, so the two reads of a missing file above added nothing.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST(FileUtil, WriteFailingPartWayLeavesTheOldFileAndNoTemporary)
{
    support::TempDirectory dir;
    auto file = dir.path() / "settings.json";
    WriteRaw(file, "old content");
    LogCapture log;

    // Starts as true, so the check below passes only if the call really returned false.
    bool written = true;
    {
        // The first 8 of the 4096 bytes fit and the rest do not, so the failure comes in the
        // middle of the write. The inner scope lifts the cap as soon as the call returns.
        test::FileSizeLimit limit(8);
        written = WriteFileAtomically(file, std::string(4096, 'n'));
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadRaw(file), "old content");
    EXPECT_EQ(test::NamesIn(dir.path()), std::vector<std::string> {"settings.json"});
    EXPECT_TRUE(log.Contains(LogType::Error, file.string()));
}

TEST(FileUtil, WriteThatCannotReplaceTheTargetRemovesTheTemporary)
{
    support::TempDirectory dir;
    // The target is a non-empty directory, so the final rename fails.
    auto target = dir.path() / "target";
    std::filesystem::create_directory(target);
    WriteRaw(target / "inside", "kept");
    LogCapture log;

    EXPECT_FALSE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadRaw(target / "inside"), "kept");
    EXPECT_EQ(test::NamesIn(dir.path()), std::vector<std::string> {"target"});
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST(FileUtil, WriteUnderARegularFileFailsCleanly)
{
    support::TempDirectory dir;
    WriteRaw(dir.path() / "plain", "x");
    LogCapture log;

    // "plain" is a regular file, so it cannot serve as the parent directory that the write needs.
    EXPECT_FALSE(WriteFileAtomically(dir.path() / "plain" / "child", "new"));
    EXPECT_EQ(ReadRaw(dir.path() / "plain"), "x");
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST(FileUtil, SetAsideNeverReusesAName)
{
    support::TempDirectory dir;
    auto file = dir.path() / "prefs.json";
    std::vector<std::filesystem::path> asides;
    // Within one second every call gets the same timestamp, so the counter must tell them apart.
    for (int i = 0; i < 3; ++i) {
        // SetAside moved the previous file away, so each round writes a new one. The round's
        // number in the content ties every returned path to its own file.
        WriteRaw(file, "copy " + std::to_string(i));
        asides.push_back(SetAside(file, "corrupt"));
        ASSERT_FALSE(asides.back().empty());
    }

    // The last group is the counter, optional because a name whose timestamp is still free needs
    // none.
    const std::regex name(R"(prefs\.json\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(asides[i].string());
        EXPECT_EQ(asides[i].parent_path(), dir.path());
        EXPECT_TRUE(std::regex_match(asides[i].filename().string(), name));
        EXPECT_EQ(ReadRaw(asides[i]), "copy " + std::to_string(i));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(test::NamesIn(dir.path()).size(), 3u);
}

TEST(FileUtil, SetAsideOfAMissingFileReportsFailure)
{
    support::TempDirectory dir;
    LogCapture log;
    // An empty path is how SetAside signals failure.
    EXPECT_TRUE(SetAside(dir.path() / "missing", "corrupt").empty());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(test::NamesIn(dir.path()).empty());
}

} // namespace
} // namespace engine
