/*
 * Searches the entries in order; a match whose prefab is gone still ends the search.
 */
#include "world/TimedEffectCatalogue.h"

namespace world {

engine::GameObject* TimedEffectCatalogue::Find(std::string_view name) const
{
    for (const auto& entry : entries) {
        if (entry.name == name)
            return entry.prefab.get();
    }
    return nullptr;
}

} // namespace world
