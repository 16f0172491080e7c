/*
 * Logs a prefab lookup that found nothing, with the component's short type name and the requested
 * name. It stays out of the template so that the header needs no logging or formatting includes.
 */
#include "foundation/placement/PlacementSpawnerBase.h"

#include "foundation/text/CompositeFormat.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Log.h"
#include "engine/di/detail/Binding.h"

namespace foundation::detail {

void LogSpawnPrefabMissing(const std::type_info& type, std::string_view name)
{
    engine::Debug::LogError(
        CompositeFormat::Format(TextConstants::SpawnPrefabMissing, { engine::detail::ShortTypeName(type), name }));
}

} // namespace foundation::detail
