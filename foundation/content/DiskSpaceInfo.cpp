/*
 * Narrows the engine's free megabyte count by saturation, so a huge disk cannot read as -1, the
 * failure.
 */
#include "foundation/content/DiskSpaceInfo.h"

#include "engine/io/DiskSpace.h"

namespace foundation {

std::int32_t DiskSpaceInfo::CheckAvailableSpace(const std::filesystem::path& drive) const
{
    const auto megabytes = engine::FreeDiskSpaceMegabytes(drive);
    return megabytes ? engine::SaturateToInt32(*megabytes) : -1;
}

} // namespace foundation
