#pragma once

#include "world/CharacterView.h"
#include "world/UnitPrefabCatalog.h"

#include "foundation/content/IPrefabInstantiator.h"

namespace world {

// Makes character models: the catalogue's prefab of the unit type, side and variant,
// instantiated with injection and put on the character layer.
class UnitModelFactory {
public:
    UnitModelFactory(foundation::IPrefabInstantiator& instantiator, UnitPrefabCatalog& catalogue)
        : m_instantiator(instantiator)
        , m_catalogue(catalogue)
    {
    }

    // The new model's view; null (logged) when the catalogue has no prefab for the request or
    // the prefab carries no character view.
    CharacterView* TryCreate(int type, int variant, bool ownSide);
    // As TryCreate; a request that gives no model throws (the factory hands out references).
    CharacterView& Create(int type, int variant, bool ownSide);

private:
    foundation::IPrefabInstantiator& m_instantiator;
    UnitPrefabCatalog& m_catalogue;
};

} // namespace world
