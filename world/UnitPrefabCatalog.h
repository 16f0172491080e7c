#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

#include <vector>

namespace foundation {
class IPrefabSource;
}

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

// The character prefabs of every unit type: a component set up on its prefab, or filled from the
// downloaded content.
class UnitPrefabCatalog : public engine::Behaviour {
public:
    // The highest unit type the content may give.
    static constexpr int MaxContentType = 255;

    // The content the catalogue fills itself from; optional.
    void Construct(foundation::IPrefabSource* content) { m_content.value = content; }

    // The first entry of the type; a type that no entry has gives the first entry. Null when the
    // catalogue is empty.
    const UnitPrefabEntry* FindEntry(int type) const;

    // A catalogue without entries takes the character prefabs of the content, once they are
    // there: a unit type is its prefab's place in the character bundle's name list, with that
    // one prefab for both sides. Nothing without content or with entries of its own.
    void FillFromContent();

    std::vector<UnitPrefabEntry> entries;

private:
    engine::Transient<foundation::IPrefabSource*> m_content;
};

} // namespace world
