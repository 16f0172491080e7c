/*
 * Resolves a unit type and side to a prefab and two placements. TryGetPlacement rejects excluded
 * types first, then asks FindEntry, and fills whatever is lacking from the table's own values.
 */
#include "board/EquipmentPlacementTable.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace board {

EquipmentPlacementEntry EquipmentPlacementTable::PlaceholderDefaults()
{
    constexpr engine::Vector3 placeholder { 286.4f, 286.4f, 286.4f };
    EquipmentPlacementEntry entry;
    entry.FirstPosition = placeholder;
    entry.FirstRotation = placeholder;
    entry.SecondPosition = placeholder;
    entry.SecondRotation = placeholder;
    return entry;
}

bool EquipmentPlacementTable::IsExcluded(int unitType) const
{
    return std::find(excludedTypes.begin(), excludedTypes.end(), unitType) != excludedTypes.end();
}

// An entry for the other side beats the defaults: if type 5 is listed only with OwnSide false, a
// query for the own side still gets it. The pointer refers into entries and is lost when that list
// changes.
const EquipmentPlacementEntry* EquipmentPlacementTable::FindEntry(int unitType, bool ownSide) const
{
    const EquipmentPlacementEntry* sameType = nullptr;
    for (const EquipmentPlacementEntry& entry : entries) {
        if (entry.UnitType != unitType)
            continue;
        if (entry.OwnSide == ownSide)
            return &entry;
        if (!sameType)
            sameType = &entry;
    }
    return sameType;
}

bool EquipmentPlacementTable::TryGetPlacement(int unitType, bool ownSide, EquipmentPlacement& placement) const
{
    if (IsExcluded(unitType))
        return false;
    const EquipmentPlacementEntry* found = FindEntry(unitType, ownSide);
    const EquipmentPlacementEntry& values = found ? *found : defaults;
    // Prefab and values fall back separately: an entry without a live prefab keeps its own
    // positions and uses defaultPrefab. The Prefab inside defaults is not consulted.
    engine::Ref<engine::GameObject> prefab = found && found->Prefab ? found->Prefab : defaultPrefab;
    if (!prefab)
        return false;
    // Written only on success, so a false result leaves the caller's placement as it was.
    placement = EquipmentPlacement {
        prefab,
        values.FirstPosition,
        engine::Quaternion::Euler(values.FirstRotation),
        values.FirstScale,
        values.SecondPosition,
        engine::Quaternion::Euler(values.SecondRotation),
        values.SecondScale,
    };
    return true;
}

} // namespace board
