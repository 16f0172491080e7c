#pragma once

#include "world/GroundTile.h"

#include "foundation/IPooledObject.h"

#include <cstdint>

namespace world {

// The scene object standing on one map cell: a ground piece whose kind (the cell's kind byte)
// chose its prefab and is its pool key.
class MapCellObject : public GroundTile, public foundation::IPooledObject {
public:
    std::uint8_t CellKind() const { return static_cast<std::uint8_t>(Kind()); }
    void SetCellKind(std::uint8_t kind) { SetKind(kind); }

    int PoolKey() const override { return Kind(); }
    // Pool keys of map cells are kinds, 0 to 255; other keys are ignored.
    void SetPoolKey(int key) override;
    // Hidden at the origin and deactivated until the grid asks for its kind again.
    void ReturnToPool() override;
};

} // namespace world
