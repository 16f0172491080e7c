/*
 * Looks up character prefabs by type, then side, then variant, falling back to the first item
 * where the asked one is missing.
 */
#include "world/UnitPrefabCatalog.h"

#include "foundation/content/IPrefabSource.h"

#include <cstddef>

namespace world {

engine::GameObject* UnitPrefabEntry::PrefabFor(bool ownSide, int variant) const
{
    return PickVariant(ownSide ? ownSidePrefabs : otherSidePrefabs, variant);
}

engine::GameObject* UnitPrefabEntry::PickVariant(const std::vector<engine::Ref<engine::GameObject>>& prefabs, int variant)
{
    if (prefabs.empty())
        return nullptr;
    // With three prefabs, variant 2 gives index 1; variants 0 and 4 give -1 and 3, both out of
    // range, so index 0 is used.
    const int index = variant - 1;
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < prefabs.size();
    return prefabs[inRange ? static_cast<std::size_t>(index) : 0].get();
}

const UnitPrefabEntry* UnitPrefabCatalog::FindEntry(int type) const
{
    if (entries.empty())
        return nullptr;
    for (const auto& entry : entries) {
        if (entry.type == type)
            return &entry;
    }
    return &entries.front();
}

void UnitPrefabCatalog::FillFromContent()
{
    if (!m_content.value || !entries.empty())
        return;
    for (int type = 0; type <= MaxContentType; ++type) {
        // Places without a prefab are skipped: places 0 and 2 alone give two entries with types 0
        // and 2, so an entry's index is not its type.
        if (engine::GameObject* prefab
            = m_content.value->FindPrefabAt(foundation::BundleKey::Characters, static_cast<std::size_t>(type)))
            entries.push_back({ type, { prefab }, { prefab } });
    }
}

} // namespace world
