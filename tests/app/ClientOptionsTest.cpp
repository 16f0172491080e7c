/*
 * Checks how a list of command line arguments turns into a ClientOptions record, or into no record
 * and an error text. The tests go through the local Parse helper and cover a full command line, an
 * empty one, the frame count that a screenshot implies, and refused input.
 */
#include "app/ClientOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the vector by value so that a test can write its arguments as a braced list.
std::optional<app::ClientOptions> Parse(std::vector<const char*> arguments, std::string& error)
{
    return app::ClientOptions::Parse(arguments, error);
}

TEST(ClientOptionsTest, ReadsEveryOption)
{
    std::string error;
    const auto options = Parse({"--config", "c.json", "--data-path", "data", "--persistent-data-path", "save",
                                   "--headless", "--sandbox", "--frames", "3", "--script", "run.script"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->configPath, std::filesystem::path("c.json"));
    EXPECT_EQ(options->dataPath, std::filesystem::path("data"));
    EXPECT_EQ(options->persistentDataPath, std::filesystem::path("save"));
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->sandbox);
    EXPECT_EQ(options->frames, 3);
    EXPECT_EQ(options->scriptPath, std::filesystem::path("run.script"));

    // No arguments at all is a valid command line: it gives a record with its options unset.
    const auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->configPath || defaults->frames || defaults->headless || defaults->sandbox || defaults->screenshotPath);
}

TEST(ClientOptionsTest, ScreenshotRunsAFewFramesUnlessTold)
{
    std::string error;
    const auto shot = Parse({"--screenshot", "shot.png"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->screenshotPath, std::filesystem::path("shot.png"));
    EXPECT_EQ(shot->frames, app::ClientOptions::kScreenshotFrames);
    const auto counted = Parse({"--frames", "12", "--screenshot", "shot.png"}, error);
    ASSERT_TRUE(counted) << error;
    EXPECT_EQ(counted->frames, 12);
}

TEST(ClientOptionsTest, RejectsBadCommandLines)
{
    // The last number does not fit in 64 bits, and "3x" starts as a valid number, so reading just
    // the leading digits is not enough.
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},
        {"--config"},
        {"--script"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--frames", ""},
        {"--frames", "99999999999999999999"},
        {"c.json"},
    };
    for (const auto& arguments : cases) {
        // A fresh string per case keeps an earlier error from passing the check below.
        std::string error;
        EXPECT_FALSE(Parse(arguments, error)) << arguments.front();
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
