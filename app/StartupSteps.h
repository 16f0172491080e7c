#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What the client reads once before its first scene: the configuration record and the settings
// record. Run after the data paths are set.
class StartupSteps {
public:
    StartupSteps() = delete;

    // The configuration record from the file given on the command line, or else from the text
    // asset shipped with the build (ConfigTableLoader); then the settings record from the
    // preferences (PersistentSettings::Load). False, with the reason in `error`, when the record
    // is missing, malformed or names no server: nothing can run without one.
    [[nodiscard]] static bool Run(const std::optional<std::filesystem::path>& configPath, std::string& error);

    // Reads and checks the record in the file and makes it the current one.
    [[nodiscard]] static bool LoadConfigurationFile(const std::filesystem::path& path, std::string& error);
};

} // namespace app
