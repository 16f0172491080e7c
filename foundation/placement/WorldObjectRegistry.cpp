/*
 * Reads the variant number out of an object name, which WorldObjectRegistry::GetByName then uses
 * for its lookup.
 */
#include "foundation/placement/WorldObjectRegistry.h"

#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Log.h"

#include <string>

namespace foundation {

std::optional<int> ObjectVariant::Parse(std::string_view name)
{
    // The empty name is kept as it is, because substr(1) on it would throw std::out_of_range.
    const std::string_view tail = name.empty() ? name : name.substr(1);
    int value = 0;
    bool valid = !tail.empty() && tail.size() <= 3;
    for (const char c : tail) {
        if (c < '0' || c > '9') {
            valid = false;
            break;
        }
        value = value * 10 + (c - '0');
    }
    // "a007" gives 7, while "a256" is refused.
    if (!valid || value > 255) {
        engine::Debug::LogError(std::string(TextConstants::VariantNotNumberLog) + std::string(name));
        return std::nullopt;
    }
    return value;
}

} // namespace foundation
