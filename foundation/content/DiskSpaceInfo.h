#pragma once

#include <cstdint>
#include <filesystem>

namespace foundation {

// Free space of a disk in whole megabytes, as a signed 32-bit value: the query the content
// download makes before it asks the player to confirm. Virtual so that tests can report any
// amount.
class DiskSpaceInfo {
public:
    virtual ~DiskSpaceInfo() = default;

    // Free megabytes of the disk that holds the path (or would hold it, when it does not exist
    // yet), clamped to the 32-bit range; -1 when the query fails.
    virtual std::int32_t CheckAvailableSpace(const std::filesystem::path& drive) const;
};

} // namespace foundation
