/*
 * Finds a world anchor by its object's name and, unless the radius is negative, by distance too.
 */
#include "world/WorldAnchorProvider.h"

#include "world/AreaFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace world {

engine::Transform* WorldAnchorProvider::GetAnchor(std::string_view name, engine::Vector3 position, float radius)
{
    for (const auto& anchor : m_anchors) {
        // An empty reference is passed over before its object's name is read.
        if (!anchor || anchor->gameObject().name() != name)
            continue;
        engine::Transform& place = anchor->transform();
        if (radius < 0.0f || engine::Vector3::Distance(place.position(), position) <= radius)
            return &place;
    }
    return nullptr;
}

} // namespace world
