#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The "own copy on first access" rule of renderers, mesh filters and volumes: the first time an
// owner asks for its own version of a shared asset, the asset is copied into the owner's slot;
// later calls hand out that same copy. A copied owner starts with no copies of its own: a holder
// keeps its tracker in a Transient (`Transient<InstanceTracker<Mesh>> m_instances;`), so that its
// copy constructor stays defaulted and a copy's tracker is empty.
template<typename T>
class InstanceTracker {
public:
    // The slot's asset when this owner made it, else a copy named with the suffix that replaces
    // it in the slot. Null for an empty slot.
    std::shared_ptr<T> Own(std::shared_ptr<T>& slot, std::string_view nameSuffix)
    {
        if (!slot || IsOwn(slot))
            return slot;
        auto copy = std::make_shared<T>(*slot);
        copy->SetName(slot->name() + std::string(nameSuffix));
        Adopt(copy);
        slot = copy;
        return copy;
    }
    // Counts a new asset the owner made itself as its own.
    void Adopt(const std::shared_ptr<T>& asset)
    {
        std::erase_if(m_made, [](const std::weak_ptr<T>& made) { return made.expired(); });
        m_made.push_back(asset);
    }
    bool IsOwn(const std::shared_ptr<T>& asset) const
    {
        return std::any_of(
            m_made.begin(), m_made.end(), [&asset](const std::weak_ptr<T>& made) { return made.lock() == asset; });
    }

private:
    std::vector<std::weak_ptr<T>> m_made;
};

} // namespace engine
