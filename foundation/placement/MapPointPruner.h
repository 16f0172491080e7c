#pragma once

#include "foundation/placement/IPositionReceiver.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Behaviour.h"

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
    // A prefab's copy keeps the file names and loads its own grids.
    MapPointPruner(const MapPointPruner& other);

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
    const nlohmann::json* GridA() const { return m_gridA ? &*m_gridA : nullptr; }
    const nlohmann::json* GridB() const { return m_gridB ? &*m_gridB : nullptr; }

private:
    std::optional<nlohmann::json> m_gridA;
    std::optional<nlohmann::json> m_gridB;
};

} // namespace foundation
