/*
 * Runs the run log and the file log together and counts lines in both files afterwards, to show
 * which log receives what. A line written to the file log must be in both files once, an engine
 * warning in the run log alone.
 */
#include "app/RunLog.h"
#include "app/TextConstantsApp.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"
#include "foundation/logging/FileLog.h"
#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts matches that do not overlap. The part must not be empty, or the search would find the
// same place forever.
std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The run log and the file log side by side, as in a run of the client.
TEST(RunLogTest, AFileLogLineAppearsOnceInTheFileLogAndItsEchoInTheRunLog)
{
    support::ScopedPersistentData data;
    foundation::FileLog::ResetForTests();
    std::string runLogPath;
    {
        // The inner scope ends the run log's life before its file is read.
        const app::RunLog runLog;
        runLogPath = runLog.Path().string();
        engine::Debug::LogWarning("a console line");
        foundation::FileLog::Write("written once");
    }
    // Resets the static file log again, before the temporary data folder goes away.
    foundation::FileLog::ResetForTests();

    const std::string fileLog = engine::ReadTextFile(data.path() / "client.log").value_or("");
    EXPECT_TRUE(fileLog.starts_with("\xEF\xBB\xBF")) << "the file log starts with its byte-order mark";
    EXPECT_EQ(CountOf(fileLog, "written once"), 1u) << fileLog;
    EXPECT_EQ(CountOf(fileLog, "a console line"), 0u) << "the engine's lines stay out of the file log";

    EXPECT_EQ(runLogPath, (data.path() / TextConstants::RunLogFileName).string());
    const std::string runLog = engine::ReadTextFile(data.path() / TextConstants::RunLogFileName).value_or("");
    EXPECT_EQ(CountOf(runLog, "written once"), 1u) << "the file log's echo: " << runLog;
    EXPECT_EQ(CountOf(runLog, std::string(TextConstants::LogFileWarningTag) + "a console line"), 1u) << runLog;
}

} // namespace
