#pragma once

#include "foundation/placement/IGroundProbe.h"
#include "foundation/placement/IPlacedObject.h"
#include "foundation/placement/IPlacementMap.h"
#include "foundation/placement/IViewGrid.h"
#include "foundation/placement/PositionKey.h"
#include "foundation/TypeHandlerRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

namespace detail {
void LogPlacementDropped(std::string_view name);
void LogPlacementThrew(std::string_view name, std::string_view what);
void LogPlacementBlocked(std::string_view name, float x, float z);
} // namespace detail

template<typename T>
concept PlacedComponent = std::derived_from<T, engine::Component> && std::derived_from<T, IPlacedObject>;

// The placed objects of one world object class, at most one per ground cell (PositionKey of x
// and z). Objects come from the type's handler in the registry and go back to the type's pool.
// The server list handler queues placements; ApplyPending places them in arrival order after
// the objects that left the view went back. A placement onto an occupied cell is dropped (the
// first one wins); one onto an obstacle is logged and its object goes straight back; one whose
// name gives no object (unknown, or no variant number) is logged and dropped. Either way the
// other records are placed and the queue ends empty. Main thread only.
template<PlacedComponent T>
class GridPlacementMap : public IPlacementMap {
public:
    GridPlacementMap(TypeHandlerRegistry& registry, IViewGrid& viewGrid, IGroundProbe& ground)
        : m_registry(registry)
        , m_viewGrid(viewGrid)
        , m_ground(ground)
    {
    }

    void AddPending(PendingPlacement placement) override { m_pending.push_back(std::move(placement)); }

    void ApplyPending() override
    {
        PruneOutOfView();
        // Taken out first, so that records queued while placing wait for the next round.
        const auto pending = std::exchange(m_pending, {});
        for (const auto& placement : pending) {
            try {
                Place(placement.name, engine::Vector3(placement.x, 0.0f, placement.z));
            } catch (const std::exception& error) {
                detail::LogPlacementThrew(placement.name, error.what());
            } catch (...) {
                detail::LogPlacementThrew(placement.name, {});
            }
        }
    }

    // Places the named object at the position's cell unless the cell is taken or an obstacle
    // stands there.
    void Place(std::string_view name, engine::Vector3 position)
    {
        const std::int64_t key = PositionKey::Of(position.x, position.z);
        if (const auto cell = m_cells.find(key); cell != m_cells.end()) {
            if (cell->second)
                return;
            m_cells.erase(cell); // its object was destroyed: the cell is free again
        }
        T* item = m_registry.template Get<T>(name);
        if (!item) {
            detail::LogPlacementDropped(name);
            return;
        }
        if (m_ground.FindObstacle(position, item->ClearanceRadius())) {
            detail::LogPlacementBlocked(name, position.x, position.z);
            m_registry.Release(*item);
            return;
        }
        item->PlaceOnGround(position);
        m_cells.emplace(key, engine::Ref<T>(item));
    }

    // The live object placed under the cell key, or null.
    T* Get(std::int64_t key) const
    {
        const auto cell = m_cells.find(key);
        return cell == m_cells.end() ? nullptr : cell->second.get();
    }

    // Frees the cell and hands its object back; false when the cell holds nothing.
    bool Remove(std::int64_t key)
    {
        const auto cell = m_cells.find(key);
        if (cell == m_cells.end())
            return false;
        const engine::Ref<T> item = cell->second;
        m_cells.erase(cell);
        if (item)
            m_registry.Release(*item);
        return true;
    }

    // Hands back every placed object whose position the view no longer covers.
    void PruneOutOfView()
    {
        const auto cells = m_cells; // the pool and the world may call back into the map
        for (const auto& [key, item] : cells) {
            if (item && m_viewGrid.IsWithinViewRange(item->transform().position()))
                continue;
            m_cells.erase(key);
            if (item)
                m_registry.Release(*item);
        }
    }

    const std::vector<PendingPlacement>& Pending() const { return m_pending; }
    std::size_t PlacedCount() const { return m_cells.size(); }

private:
    TypeHandlerRegistry& m_registry;
    IViewGrid& m_viewGrid;
    IGroundProbe& m_ground;
    std::map<std::int64_t, engine::Ref<T>> m_cells;
    std::vector<PendingPlacement> m_pending;
};

} // namespace foundation
