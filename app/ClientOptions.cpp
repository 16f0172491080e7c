/*
 * Reads the command line from left to right into a ClientOptions. Plain flags are handled first,
 * then the options that take the next argument as their value. The first problem ends parsing with
 * a message and no options, and a repeated option keeps its last value.
 */
#include "app/ClientOptions.h"

#include "app/TextConstantsApp.h"

#include <charconv>
#include <string_view>

namespace app {

std::optional<ClientOptions> ClientOptions::Parse(std::span<const char* const> arguments, std::string& error)
{
    ClientOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // A null argument becomes an empty name, which ends as an unknown option.
        const std::string_view name = arguments[i] ? arguments[i] : "";
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        if (name == "--sandbox") {
            options.sandbox = true;
            continue;
        }
        const bool takesValue
            = name == "--config" || name == "--data-path" || name == "--persistent-data-path" || name == "--frames"
            || name == "--script" || name == "--screenshot";
        if (!takesValue) {
            error = std::string(TextConstants::OptionUnknown) + std::string(name);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size() || !arguments[i + 1]) {
            error = std::string(TextConstants::OptionNeedsValue) + std::string(name);
            return std::nullopt;
        }
        // The value is taken even if it looks like an option: "--script --headless" makes
        // "--headless" the script path.
        const std::string_view value = arguments[++i];
        if (name == "--config") {
            options.configPath = std::filesystem::path(value);
        } else if (name == "--data-path") {
            options.dataPath = std::filesystem::path(value);
        } else if (name == "--persistent-data-path") {
            options.persistentDataPath = std::filesystem::path(value);
        } else if (name == "--script") {
            options.scriptPath = std::filesystem::path(value);
        } else if (name == "--screenshot") {
            options.screenshotPath = std::filesystem::path(value);
        } else {
            int frames = 0;
            const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // The whole text must be a number of zero or more: "12" passes, while "12x", "-1" and
            // an empty text fail.
            if (status != std::errc() || end != value.data() + value.size() || frames < 0) {
                error = std::string(TextConstants::OptionBadFrames) + "'" + std::string(value) + "'";
                return std::nullopt;
            }
            options.frames = frames;
        }
    }
    // Checked after the loop, so the order of the options does not matter. "--frames 0" counts as
    // given and keeps its zero.
    if (options.screenshotPath && !options.frames && !options.scriptPath)
        options.frames = kScreenshotFrames;
    return options;
}

} // namespace app
