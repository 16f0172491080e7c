#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Small file helpers. None of them throws; failures are logged and reported in the result.

// The whole file, or nullopt when it is missing or cannot be read. A missing file is not logged
// (callers often treat it as "use the defaults"); any other failure is logged as a warning.
[[nodiscard]] std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path);

// Replaces the file with the bytes so that a reader (or a crash) sees either the old content or the
// new one, never a mix: the bytes go to a temporary file in the same directory, are flushed to the
// disk and then renamed over the target. Creates the parent directories. On failure the old file is
// left as it was, the temporary is removed, an error is logged and false is returned.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Moves a bad file out of the way under a new name beside it,
// "<name>.<reason>-YYYYMMDD-HHMMSS" (local time), with "-N" appended when that name is taken.
// Never replaces an existing file. Returns the new path, or an empty path (and logs an error) when
// the file could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view reason);

} // namespace engine
