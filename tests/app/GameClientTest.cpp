/*
 * Runs the built game client as a separate process and judges it by its exit code, its captured
 * output and the files it leaves behind. Each test prepares temporary folders, writes the
 * configuration or script the run needs, then calls RunClient, which blocks until the client ends,
 * and reads the output back with ReadAll. Tests that need a server start a fake one in the test
 * process before the client runs, so it is already there when the client connects.
 */
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the built client with the arguments (quoted by the caller); its exit code.
int RunClient(const std::string& arguments, const std::filesystem::path& output)
{
    // The order of the redirections matters: stdout goes to the file first, then stderr joins it,
    // so searches of the output cover both streams. A single > truncates the file, so a later run
    // with the same path replaces the earlier text.
    const std::string command = std::string("'") + GAME_CLIENT_PATH + "' " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // The value from std::system is a wait status, not an exit code; an exit code of 2 would
    // arrive as 512 on Linux. A failed launch or an end by signal gives -1, which matches no code
    // expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const std::filesystem::path& path)
{
    // A file that can't be opened reads as an empty string, so a check that some text is present
    // fails, while a check that text is absent passes.
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(GameClientTest, RunsHeadlessFramesAndLogsToTheRunLog)
{
    // A game server to connect to, so that the frames run without errors.
    support::FakeGameServer server;
    support::TempDirectory save;
    const auto output = save.path() / "out.txt";
    const auto config = save.path() / "config.json";
    // The temporary stream closes at the end of this statement, so the whole record is on disk
    // before the client starts.
    std::ofstream(config) << server.ClientConfigText();
    const int code = RunClient("--headless --frames 3 --persistent-data-path '" + save.path().string() + "' --config '"
            + config.string() + "'",
        output);
    const std::string printed = ReadAll(output);
    EXPECT_EQ(code, 0) << printed;
    EXPECT_NE(printed.find("frames: 3"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("error"), std::string::npos) << printed;
    EXPECT_NE(ReadAll(save.path() / "run.log").find("frames: 3"), std::string::npos);
}

TEST(GameClientTest, BadCommandLineOrConfigurationFailsCleanly)
{
    support::TempDirectory save;
    const auto output = save.path() / "out.txt";
    // The option lacks its value, which counts as a usage error with code 2; the unreadable
    // configuration below gives 1.
    EXPECT_EQ(RunClient("--frames", output), 2);
    EXPECT_NE(ReadAll(output).find("usage:"), std::string::npos);
    EXPECT_EQ(RunClient("--headless --frames 1 --persistent-data-path '" + save.path().string() + "' --config '"
                  + (save.path() / "missing.json").string() + "'",
                  output),
        1);
    EXPECT_NE(ReadAll(output).find("configuration record"), std::string::npos);
}

TEST(GameClientTest, WithoutConfigItReadsTheRecordShippedInItsDataFolder)
{
    support::FakeGameServer server;
    support::TempDirectory save;
    support::TempDirectory dataFolder;
    std::filesystem::create_directories(dataFolder.path() / "Resources" / "config");
    std::ofstream(dataFolder.path() / "Resources" / "config" / "client_config.json") << server.ClientConfigText();
    const auto script = save.path() / "start.script";
    // The client scene connects as it starts; the run lasts a little longer than that.
    std::ofstream(script) << "click StartPanel/Start 30\nwait SoundVolume 60\nsleep 2\nquit\n";
    const auto output = save.path() / "out.txt";

    const int code = RunClient("--headless --data-path '" + dataFolder.path().string() + "' --persistent-data-path '"
            + save.path().string() + "' --script '" + script.string() + "'",
        output);
    EXPECT_EQ(code, 0) << ReadAll(output);
    // The client has already exited here, so the wait only allows for the server registering the
    // connection late.
    EXPECT_TRUE(server.WaitForConnections(1, std::chrono::seconds(5))) << "the client connected to the shipped record's server";
}

TEST(GameClientTest, TheSandboxShowsALocalBoardWithNoServerAndNoConfiguration)
{
    support::TempDirectory save;
    support::TempDirectory emptyData;
    // The panel's controls are found by their labels: offset rows, then the rebuild.
    const auto script = save.path() / "sandbox.script";
    std::ofstream(script) << "click BoardSandboxPanel/\"Switch to offset rows\" 10\n"
                             "click BoardSandboxPanel/\"Rebuild\" 10\n"
                             "wait BoardSandboxPanel/\"Switch to square cells\" 10\nquit\n";
    const auto output = save.path() / "out.txt";
    const int code = RunClient("--sandbox --headless --data-path '" + emptyData.path().string()
            + "' --persistent-data-path '" + save.path().string() + "' --script '" + script.string() + "'",
        output);
    const std::string printed = ReadAll(output);
    EXPECT_EQ(code, 0) << printed;
    const auto square = printed.find("[BoardSandbox] built grid type 1, 8 x 8");
    const auto offset = printed.find("[BoardSandbox] built grid type 0, 8 x 8");
    EXPECT_NE(square, std::string::npos) << printed;
    EXPECT_NE(offset, std::string::npos) << printed;
    // npos is the largest size_t, so this comparison alone would pass if the second text were
    // missing; the two checks above rule that out.
    EXPECT_LT(square, offset);
    EXPECT_EQ(printed.find("error"), std::string::npos) << printed;
}

} // namespace
