#pragma once

#include "world/TimedEffect.h"
#include "world/TimedEffectCatalogue.h"

#include "foundation/content/IPrefabInstantiator.h"

#include <string>

namespace world {

// Makes the catalogue's effect of a name, injected, and starts it.
class TimedEffectCreator {
public:
    TimedEffectCreator(foundation::IPrefabInstantiator& instantiator, TimedEffectCatalogue& catalogue)
        : m_instantiator(instantiator)
        , m_catalogue(catalogue)
    {
    }

    // The started effect, or null when the catalogue has no prefab of the name or the prefab
    // carries no effect.
    TimedEffect* TryCreate(std::string_view name, engine::Vector3 position, float lifetime);
    // As TryCreate. The factory hands out references, so a name without an effect gives an empty
    // effect that is already being destroyed: it is gone (a null Ref) after this frame.
    TimedEffect& Create(std::string name, engine::Vector3 position, float lifetime);

private:
    foundation::IPrefabInstantiator& m_instantiator;
    TimedEffectCatalogue& m_catalogue;
};

} // namespace world
