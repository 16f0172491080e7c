#pragma once

#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {
class Transform;
}

namespace world {

// The world's anchors that placed objects can hang on.
class IAnchorProvider {
public:
    virtual ~IAnchorProvider() = default;
    // The anchor of the name within the radius of the position (a radius below 0: anywhere), or
    // null.
    virtual engine::Transform* GetAnchor(std::string_view name, engine::Vector3 position, float radius) = 0;
};

} // namespace world
