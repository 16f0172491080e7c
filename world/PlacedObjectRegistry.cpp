/*
 * Logs one error made of a constant text followed directly by the given name.
 */
#include "world/PlacedObjectRegistry.h"

#include "world/TextConstantsWorldObjects.h"

#include "engine/core/Log.h"

namespace world::detail {

void LogRegistryNotConstructed(std::string_view name)
{
    engine::Debug::LogError(std::string(TextConstants::RegistryNotConstructedLog) + std::string(name));
}

} // namespace world::detail
