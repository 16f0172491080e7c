/*
 * Writes the two log messages of PooledObjectStore::Release, an error for an unknown key and a
 * warning for a repeated release, outside the template so that its header needs no logging
 * include.
 */
#include "foundation/placement/PooledObjectStore.h"

#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Log.h"

#include <string>

namespace foundation::detail {

void LogReleaseUnderUnknownKey(std::string_view name, int key)
{
    engine::Debug::LogError(std::string(TextConstants::PoolKeyNeverAskedLog) + std::string(name) + " ("
        + std::to_string(key) + ")");
}

void LogReleaseOfIdleItem(std::string_view name)
{
    engine::Debug::LogWarning(std::string(TextConstants::PoolItemAlreadyIdleLog) + std::string(name));
}

} // namespace foundation::detail
