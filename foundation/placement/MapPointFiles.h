#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace foundation {

// Where the map point tools keep their files: under the application's data path, in a folder
// and under a file name that are single plain names (our own constants), never a path.
class MapPointFiles {
public:
    MapPointFiles() = delete;

    // data path / folder / file name (no folder when it is empty); nothing, and a logged error,
    // when the folder or the file name is not one plain name.
    [[nodiscard]] static std::optional<std::filesystem::path> PathOf(std::string_view folder,
        std::string_view fileName);
    // Replaces the file atomically with the text; false (logged) on failure.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view text);
};

} // namespace foundation
