#pragma once

#include "engine/math/Vector3.h"

#include <optional>

namespace world {

// The avatar's automatic walk: the next point to walk to from where it stands.
class IWorldPath {
public:
    virtual ~IWorldPath() = default;

    // The next point, or nothing when the path ends here.
    virtual std::optional<engine::Vector3> TryGetNext(engine::Vector3 position, engine::Vector3 forward) = 0;
};

} // namespace world
