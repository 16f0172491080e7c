/*
 * Measures the free, total or used space of a file system through one shared query. The public
 * functions differ in the measure they pass to Query, which finds an existing folder for the path,
 * asks statvfs about it and turns block counts into megabytes. Nothing is cached, so each call
 * asks the system again.
 */
#include "engine/io/DiskSpace.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include <sys/statvfs.h>

namespace engine {
namespace {

constexpr std::uint64_t BytesPerMegabyte = 1024 * 1024;

enum class Measure { Free, Total, Busy };

// The path itself when it exists, else its nearest existing parent.
std::optional<std::filesystem::path> NearestExisting(const std::filesystem::path& path)
{
    // An absolute path has a chain of parents that reaches the root. With /data/cache and /data
    // both absent, the loop tries /data/cache, then /data, then the root.
    std::error_code error;
    std::filesystem::path current = std::filesystem::absolute(path, error);
    if (error)
        return std::nullopt;
    for (;;) {
        if (std::filesystem::exists(current, error))
            return current;
        // The root has no relative part and is its own parent, so without this stop the loop would
        // not end.
        if (!current.has_relative_path())
            return std::nullopt;
        current = current.parent_path();
    }
}

std::optional<std::int64_t> Query(const std::filesystem::path& path, Measure measure)
{
    if (path.empty()) {
        Debug::LogWarning("disk space: empty path");
        return std::nullopt;
    }
    auto existing = NearestExisting(path);
    if (!existing) {
        Debug::LogWarning("disk space: no existing folder above " + path.string());
        return std::nullopt;
    }
    struct statvfs info {};
    if (::statvfs(existing->c_str(), &info) != 0) {
        Debug::LogWarning("disk space: cannot query " + existing->string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    // f_bavail counts what an unprivileged writer may use, which is what a download can fill.
    std::uint64_t blocks = 0;
    switch (measure) {
    case Measure::Free:
        blocks = info.f_bavail;
        break;
    case Measure::Total:
        blocks = info.f_blocks;
        break;
    case Measure::Busy:
        // f_bfree also counts blocks reserved for privileged users. With 1000 blocks, 300 free and
        // 250 available, Busy is 700 and Free is 250, so the two need not add up to Total.
        blocks = info.f_blocks >= info.f_bfree ? info.f_blocks - info.f_bfree : 0;
        break;
    }
    // blocks * blockSize / 2^20, split so that the product cannot overflow on a huge file system.
    const std::uint64_t blockSize = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    // 3000000 blocks of 4096 bytes split into 2 and 902848: the first part gives 8192, the second
    // 3526, together 11718.
    const std::uint64_t megabytes = (blocks / BytesPerMegabyte) * blockSize
        + (blocks % BytesPerMegabyte) * blockSize / BytesPerMegabyte;
    constexpr auto maximum = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(megabytes > maximum ? maximum : megabytes);
}

} // namespace

std::optional<std::int64_t> FreeDiskSpaceMegabytes(const std::filesystem::path& path)
{
    return Query(path, Measure::Free);
}

std::optional<std::int64_t> TotalDiskSpaceMegabytes(const std::filesystem::path& path)
{
    return Query(path, Measure::Total);
}

std::optional<std::int64_t> BusyDiskSpaceMegabytes(const std::filesystem::path& path)
{
    return Query(path, Measure::Busy);
}

std::int32_t SaturateToInt32(std::int64_t value)
{
    // 3000000000 comes back as 2147483647.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace engine
