#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace app {

// The client executable's command line.
struct ClientOptions {
    // The configuration record (a JSON text); none leaves the configuration unloaded.
    std::optional<std::filesystem::path> configPath;
    std::optional<std::filesystem::path> dataPath;
    std::optional<std::filesystem::path> persistentDataPath;
    // No player at the keyboard: the run ends when the script quits or fails, after --frames, or
    // at an interrupt.
    bool headless = false;
    // The board sandbox in place of the game: a local board with six units and its panel, with
    // no server and no configuration record.
    bool sandbox = false;
    // The input script played through the engine's input (InputScript).
    std::optional<std::filesystem::path> scriptPath;
    // Run this many frames, then quit; none runs in real time until the client quits.
    std::optional<int> frames;
    // Render offscreen (no display needed) and write the last frame to this PNG file: frame
    // `frames`, or where the script quits, or else frame kScreenshotFrames.
    std::optional<std::filesystem::path> screenshotPath;
    static constexpr int kScreenshotFrames = 5;

    // Null with the reason in `error` for an unknown option, a missing value or a bad frame count.
    static std::optional<ClientOptions> Parse(std::span<const char* const> arguments, std::string& error);
};

} // namespace app
