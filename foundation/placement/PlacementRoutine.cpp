/*
 * Applies the maps one by one, suspending between them.
 */
#include "foundation/placement/PlacementRoutine.h"

namespace foundation {

// The list is taken by value so that the coroutine frame keeps it across the waits.
engine::Routine PlacementRoutine::Run(std::vector<IPlacementMap*> maps)
{
    co_await engine::WaitForSeconds(Interval);
    for (IPlacementMap* map : maps) {
        if (map)
            map->ApplyPending();
        co_await engine::WaitForSeconds(Interval);
    }
}

} // namespace foundation
