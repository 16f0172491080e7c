#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}

namespace board {

// Where the equipment model of one unit type and side sits on the unit's two attach points.
struct EquipmentPlacementEntry {
    int UnitType = 0;
    bool OwnSide = true;
    // Null: the table's own prefab is used.
    engine::Ref<engine::GameObject> Prefab;
    engine::Vector3 FirstPosition = engine::Vector3::zero();
    // Euler angles in degrees.
    engine::Vector3 FirstRotation = engine::Vector3::zero();
    engine::Vector3 FirstScale = engine::Vector3::one();
    engine::Vector3 SecondPosition = engine::Vector3::zero();
    engine::Vector3 SecondRotation = engine::Vector3::zero();
    engine::Vector3 SecondScale = engine::Vector3::one();
};

// A placement ready for CharacterView::AttachEquipment.
struct EquipmentPlacement {
    engine::Ref<engine::GameObject> prefab;
    engine::Vector3 firstPosition;
    engine::Quaternion firstRotation;
    engine::Vector3 firstScale;
    engine::Vector3 secondPosition;
    engine::Quaternion secondRotation;
    engine::Vector3 secondScale;
};

// The table the board takes unit equipment placements from: entries by unit type and side, the
// table's own values for the rest, and unit types that never carry equipment.
class EquipmentPlacementTable : public engine::Behaviour {
public:
    // Unit types that carry no equipment.
    static constexpr std::array<int, 3> ExcludedUnitTypes { 21, 22, 23 };

    engine::Ref<engine::GameObject> defaultPrefab;
    // The table's own values: used when no entry names the unit type. Authored content sets
    // them; until then they stand at the authored placeholder 286.4.
    EquipmentPlacementEntry defaults = PlaceholderDefaults();
    std::array<int, 3> excludedTypes = ExcludedUnitTypes;
    std::vector<EquipmentPlacementEntry> entries;

    bool IsExcluded(int unitType) const;
    // The entry of the type and side, else the first of the type; null when none.
    const EquipmentPlacementEntry* FindEntry(int unitType, bool ownSide) const;
    // False for an excluded type and when no live prefab results (the entry's, else the table's).
    bool TryGetPlacement(int unitType, bool ownSide, EquipmentPlacement& placement) const;

private:
    static EquipmentPlacementEntry PlaceholderDefaults();
};

} // namespace board
