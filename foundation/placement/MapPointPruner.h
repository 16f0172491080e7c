#pragma once

#include "foundation/placement/IPositionReceiver.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace foundation {

// Removes map points near the positions that the world reports while it places objects. It
// loads two grids of points when it wakes (and becomes ProgressEvents' receiver), empties the
// entries near each reported position (MapPointGrid), and writes both grids back when it is
// destroyed. A grid file that is missing or not a grid is logged and left as it is: it is not
// written back.
class MapPointPruner : public engine::Behaviour, public IPositionReceiver {
public:
    MapPointPruner() = default;

    // Plain names under the data path.
    std::string FileA { TextConstants::PointFileA };
    std::string FileB { TextConstants::PointFileB };
    std::string Folder { TextConstants::PointFolder };

    void Awake() override { Load(); }
    void OnDestroy() override { Save(); }

    void Load();
    void RemoveNear(float x, float z) override;
    // Writes the loaded grids, the first one first; a failure to write the first ends the save.
    void Save();

    // Null while the grid is not loaded.
    const nlohmann::json* GridA() const { return m_gridA.value ? &*m_gridA.value : nullptr; }
    const nlohmann::json* GridB() const { return m_gridB.value ? &*m_gridB.value : nullptr; }

private:
    engine::Transient<std::optional<nlohmann::json>> m_gridA;
    engine::Transient<std::optional<nlohmann::json>> m_gridB;
};

} // namespace foundation
