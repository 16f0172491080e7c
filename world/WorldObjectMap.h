#pragma once

#include "world/IAnchorProvider.h"
#include "world/PlacedObjectRegistry.h"

#include "foundation/placement/GridPlacementMap.h"
#include "ui/ports/ICellObjectMap.h"

namespace world {

// The placed objects of one kind, one per ground cell.
template<WorldObjectKind T>
class WorldObjectMap final : public foundation::GridPlacementMap<T>, public ui::ICellObjectMap {
public:
    // The kind's registry is asked for so that it has registered itself with the handlers
    // before the map takes its first object from them.
    WorldObjectMap(PlacedObjectRegistry<T>& /*kindRegistry*/, foundation::TypeHandlerRegistry& handlers,
        foundation::IViewGrid& viewGrid, foundation::IGroundProbe& ground)
        : foundation::GridPlacementMap<T>(handlers, viewGrid, ground)
    {
    }

    bool Holds(std::int64_t cell) const override { return this->Get(cell) != nullptr; }
    bool Remove(std::int64_t cell) override { return foundation::GridPlacementMap<T>::Remove(cell); }

    void SetAnchorProvider(IAnchorProvider* anchors) { m_anchors = anchors; }

    // Hangs the world's anchor on the object placed in the cell: false (nothing changed) for an
    // empty cell, an object that already hangs, one that never hangs, or no anchor to be had.
    bool TryAttach(std::int64_t cellKey)
        requires(T::Traits.attaches)
    {
        T* item = this->Get(cellKey);
        if (!item || item->IsAttached() || item->ObjectName() == T::Traits.noAnchorName || !m_anchors)
            return false;
        const std::string_view anchorName = T::Traits.anchorName.empty() ? std::string_view(item->ObjectName()) : T::Traits.anchorName;
        engine::Transform* anchor = m_anchors->GetAnchor(anchorName, item->transform().position(), -1.0f);
        if (!anchor)
            return false;
        item->AttachAnchor(*anchor);
        return true;
    }

private:
    IAnchorProvider* m_anchors = nullptr;
};

} // namespace world
