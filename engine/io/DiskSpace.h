#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// Space on the file system that holds a path, in whole megabytes (bytes / 2^20, truncated). A path
// that does not exist yet is measured at its nearest existing parent, so a cache folder can be
// checked before it is made. A failed query is nullopt and a logged warning.
std::optional<std::int64_t> FreeDiskSpaceMegabytes(const std::filesystem::path& path);
std::optional<std::int64_t> TotalDiskSpaceMegabytes(const std::filesystem::path& path);
std::optional<std::int64_t> BusyDiskSpaceMegabytes(const std::filesystem::path& path);

// For callers that keep megabytes in a 32-bit int: clamps to its range instead of wrapping.
std::int32_t SaturateToInt32(std::int64_t value);

} // namespace engine
