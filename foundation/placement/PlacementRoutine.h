#pragma once

#include "foundation/placement/IPlacementMap.h"

#include "engine/loop/Coroutine.h"

#include <vector>

namespace foundation {

// The server list handler's placement routine: after half a second (scaled game time) it
// applies the first map, waits half a second, applies the next, and so on; it ends with the
// wait after the last map. So the object kinds appear one after another. The maps are borrowed
// and must outlive the routine's host; null entries are passed over.
class PlacementRoutine {
public:
    PlacementRoutine() = delete;

    static constexpr float Interval = 0.5f;

    static engine::Routine Run(std::vector<IPlacementMap*> maps);
};

} // namespace foundation
