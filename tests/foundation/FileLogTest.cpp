/*
 * The file log is run against a temporary persistent data directory while the engine's log is
 * captured, so each write can be checked both in the file and in its echo. The log keeps static
 * state, which the fixture resets before and after each test. The helpers take off the byte-order
 * mark and the time stamp, so most tests compare only the message.
 */
#include "foundation/logging/FileLog.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"

#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using foundation::FileLog;

class FileLogTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the data directory and the log capture are
    // already in place at the reset.
    FileLogTest() { FileLog::ResetForTests(); }
    // A destructor's body runs before the members go, so the log is reset while its directory
    // still exists.
    ~FileLogTest() override { FileLog::ResetForTests(); }

    std::filesystem::path LogFile() const { return m_data.path() / "client.log"; }

    // A file that can't be read counts as empty text, so a missing log shows up as a failed
    // comparison and not as a crash.
    std::string FileContent() const { return engine::ReadTextFile(LogFile()).value_or(""); }

    // The lines of the file without its byte-order mark.
    std::vector<std::string> FileLines() const
    {
        std::string content = FileContent();
        if (content.starts_with("\xEF\xBB\xBF"))
            content.erase(0, 3);
        std::vector<std::string> lines;
        std::istringstream stream(content);
        // getline drops the line break, and a break at the very end gives no extra empty line. The
        // line counts in the tests rely on this.
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    // The message after the time stamp of a file line.
    static std::string MessageOf(const std::string& line)
    {
        // Static so that the expression is compiled once. It must match the whole line: date, time
        // with three digits of milliseconds, one space, then the message as group 1.
        static const std::regex stamped(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} (.*)$)");
        std::smatch match;
        // A line without a valid stamp comes back inside a marker text, so the comparison in the
        // test fails and shows the offending line.
        return std::regex_match(line, match, stamped) ? match[1].str() : "<no time stamp: " + line + ">";
    }

    support::ScopedPersistentData m_data;
    engine::LogCapture m_log;
};

TEST_F(FileLogTest, WritesTimeStampedLinesUnderThePersistentDataPath)
{
    FileLog::Write("first");
    FileLog::Write("second");

    EXPECT_EQ(FileLog::Path(), LogFile());
    const std::string content = FileContent();
    ASSERT_TRUE(content.starts_with("\xEF\xBB\xBF"));
    // The search starts at offset 3, just behind the mark at the beginning, so any hit would be a
    // second mark written by the second call.
    EXPECT_EQ(content.find("\xEF\xBB\xBF", 3), std::string::npos) << "the mark is written once";
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(MessageOf(lines[0]), "first");
    EXPECT_EQ(MessageOf(lines[1]), "second");
}

TEST_F(FileLogTest, AnnouncesThePathOnceAndEchoesEveryLine)
{
    FileLog::Write("one");
    FileLog::Write("two");

    std::size_t notices = 0;
    std::vector<std::string> echoes;
    for (const std::string& message : m_log.Messages(engine::LogType::Info)) {
        if (message.starts_with("The log file is "))
            ++notices;
        // The prefix is 11 characters long, hence substr(11). What follows has the same time stamp
        // as the file line, so MessageOf can strip it here too.
        if (message.starts_with("[file log] "))
            echoes.push_back(MessageOf(message.substr(11)));
    }
    EXPECT_EQ(notices, 1u);
    EXPECT_EQ(echoes, (std::vector<std::string>{"one", "two"}));
}

TEST_F(FileLogTest, KeepsTheLinesOfEarlierRuns)
{
    FileLog::Write("earlier run");
    // The reset stands in for a new start of the program. The file stays on disk, and the next
    // write has to append to it instead of truncating it.
    FileLog::ResetForTests();
    FileLog::Write("this run");

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(MessageOf(lines[0]), "earlier run");
    EXPECT_EQ(MessageOf(lines[1]), "this run");
}

TEST_F(FileLogTest, AFailedWriteIsOneWarningAndReturns)
{
    // A regular file where the directory should be: neither the directory nor the file can be made.
    ASSERT_TRUE(engine::WriteFileAtomically(m_data.path() / "blocker", "x"));
    // The path leads through a regular file, so creating the directory fails whatever rights the
    // test runs with.
    engine::Application::SetPersistentDataPath(m_data.path() / "blocker" / "data");

    FileLog::Write("lost line");

    EXPECT_EQ(m_log.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(m_log.Contains(engine::LogType::Warning, "The log file could not be written: "));
    EXPECT_TRUE(m_log.Contains(engine::LogType::Info, "lost line")) << "the echo comes first";
}

TEST_F(FileLogTest, WriteIfNotEmptySkipsAnEmptyMessage)
{
    FileLog::WriteIfNotEmpty("");
    // An empty message must not even create the file. The check has to come before the next call,
    // which does create it.
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    FileLog::WriteIfNotEmpty("kept");
    EXPECT_EQ(FileLines().size(), 1u);
}

TEST_F(FileLogTest, FormattingEntryPointsReplaceMissingTextsAndSkipEmptyParts)
{
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string expected;
    };
    // WriteRecord takes code, detail, text, subject and note, but writes subject and note first,
    // then text, then detail. With -1, "why", "what", "unit" and "n" the line is "code=-1
    // subject=unit n text=what detail=why".
    const std::vector<Case> cases = {
        {"entry without note", [] { FileLog::WriteEntry("a", "b", ""); }, "first=a second=b"},
        {"entry with note", [] { FileLog::WriteEntry("a", "b", "x"); }, "first=a second=b x"},
        {"entry with missing values", [] { FileLog::WriteEntry(std::nullopt, std::nullopt, ""); }, "first=- second=-"},
        {"numbers", [] { FileLog::WriteNumbers("cells", 3, -4); }, "cells: 3 -4"},
        {"numbers without subject", [] { FileLog::WriteNumbers(std::nullopt, 1, 2); }, "numbers: 1 2"},
        {"number without subject", [] { FileLog::WriteNumber(std::nullopt, 7); }, "number: 7"},
        {"values with missing texts", [] { FileLog::WriteValues("a", std::nullopt, 5, std::nullopt, "d"); }, "a b? 5 c? d"},
        {"record: detail equal to text is left out",
            [] { FileLog::WriteRecord(12, "same", "same", "unit", std::nullopt); }, "code=12 subject=unit text=same"},
        {"record: all parts", [] { FileLog::WriteRecord(-1, "why", "what", "unit", "n"); },
            "code=-1 subject=unit n text=what detail=why"},
        {"record: missing texts", [] { FileLog::WriteRecord(0, std::nullopt, std::nullopt, std::nullopt, ""); },
            "code=0 subject=(no subject) text=(no text)"},
        {"record: detail without text", [] { FileLog::WriteRecord(0, "why", std::nullopt, "s", std::nullopt); },
            "code=0 subject=s text=(no text) detail=why"},
    };
    for (const Case& c : cases)
        c.write();

    const auto lines = FileLines();
    // All cases write to one file in turn, so line i belongs to case i. A case that wrote no line
    // or two would shift the rest, so the count is asserted before any line is indexed.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(MessageOf(lines[i]), cases[i].expected);
    }
}

} // namespace
