#pragma once

#include "foundation/placement/GridPlacementMap.h"
#include "ui/ports/ICellObjectMap.h"

namespace ui {

// A grid placement map seen as an ICellObjectMap; the map must outlive the view.
template<foundation::PlacedComponent T>
class GridCellObjectMap final : public ICellObjectMap {
public:
    explicit GridCellObjectMap(foundation::GridPlacementMap<T>& map)
        : m_map(map)
    {
    }

    bool Holds(std::int64_t cell) const override { return m_map.Get(cell) != nullptr; }
    bool Remove(std::int64_t cell) override { return m_map.Remove(cell); }

private:
    foundation::GridPlacementMap<T>& m_map;
};

} // namespace ui
