#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace world {

// The character prefabs of one unit type, by side and variant.
struct UnitPrefabEntry {
    int type = 0;
    std::vector<engine::Ref<engine::GameObject>> ownSidePrefabs;
    std::vector<engine::Ref<engine::GameObject>> otherSidePrefabs;

    // The side's prefab of the variant (counted from 1); variants out of range give the first.
    // Null when the side has no prefabs.
    engine::GameObject* PrefabFor(bool ownSide, int variant) const;
    static engine::GameObject* PickVariant(const std::vector<engine::Ref<engine::GameObject>>& prefabs, int variant);
};

// The character prefabs of every unit type: a component set up on its prefab.
class UnitPrefabCatalog : public engine::Behaviour {
public:
    // The first entry of the type; a type that no entry has gives the first entry. Null when the
    // catalogue is empty.
    const UnitPrefabEntry* FindEntry(int type) const;

    std::vector<UnitPrefabEntry> entries;
};

} // namespace world
