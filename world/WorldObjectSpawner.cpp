/*
 * Builds the error text from the kind's short type name and the requested object name, then throws
 * it for a failed Create.
 */
#include "world/WorldObjectSpawner.h"

#include "world/TextConstantsWorldObjects.h"

#include "foundation/text/CompositeFormat.h"

#include "engine/di/detail/Binding.h"

#include <stdexcept>

namespace world::detail {

void ThrowSpawnFailed(const std::type_info& type, std::string_view name)
{
    throw std::runtime_error(
        foundation::CompositeFormat::Format(TextConstants::WorldObjectSpawnFailed, { engine::detail::ShortTypeName(type), name }));
}

} // namespace world::detail
