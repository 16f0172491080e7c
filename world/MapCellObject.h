#pragma once

#include "foundation/placement/IGroundTile.h"
#include "foundation/placement/IPooledObject.h"

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace world {

// The scene object standing on one map cell, a piece of the ground. Its kind (the cell's kind
// byte, or the prefab index of an override) chose its prefab and is its pool key.
class MapCellObject : public engine::Behaviour, public foundation::IGroundTile, public foundation::IPooledObject {
public:
    std::uint8_t CellKind() const { return m_kind; }
    void SetCellKind(std::uint8_t kind) { m_kind = kind; }
    // The kind as the placement lists read it: they put nothing on some kinds.
    int Kind() const override { return m_kind; }

    int PoolKey() const override { return m_kind; }
    // Pool keys of map cells are kinds, 0 to 255; other keys are ignored.
    void SetPoolKey(int key) override;
    // Hidden at the origin and deactivated until the grid asks for its kind again.
    void ReturnToPool() override;

private:
    std::uint8_t m_kind = 0;
};

} // namespace world
