/*
 * Casts down from above a point and sorts the hits by whether their object is on the ground layer.
 * The ground searches go through CastDown and OnGround and differ in which hit they keep, while
 * the obstacle search sweeps one sphere and looks at its first hit alone. GroundProbeService
 * passes its calls on to the static functions.
 */
#include "world/GroundProbe.h"

#include "world/MapCellObject.h"
#include "world/WorldLayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace world {

namespace {

// The object a hit counts as: the rigidbody's when the collider has one, else the collider's.
bool OnGround(const engine::RaycastHit& hit)
{
    const engine::Transform* transform = hit.transform();
    return transform && transform->gameObject().layer() == WorldLayerUtility::GroundLayer;
}

// The hit must have passed OnGround first, which rules out the null transform dereferenced here.
MapCellObject* CellObjectOf(const engine::RaycastHit& hit)
{
    return hit.transform()->gameObject().GetComponentInParent<MapCellObject>();
}

std::vector<engine::RaycastHit> CastDown(engine::Vector3 point, float lift)
{
    return engine::Physics::RaycastAll(point + engine::Vector3::up() * lift, engine::Vector3::down());
}

} // namespace

void GroundProbe::SnapToGround(engine::Vector3& position)
{
    float bestDistance = std::numeric_limits<float>::max();
    float height = 0.0f;
    for (const auto& hit : CastDown(position, SnapLift)) {
        // The nearest hit is chosen by distance, whatever order the cast returns. From y 3 the ray
        // starts at 13, so hits at distances 8 and 13 lie at heights 5 and 0, and 5 wins.
        if (OnGround(hit) && hit.distance < bestDistance) {
            bestDistance = hit.distance;
            height = hit.point.y;
        }
    }
    position.y = height;
}

MapCellObject* GroundProbe::FindFirst(engine::Vector3 point)
{
    for (const auto& hit : CastDown(point, SearchLift)) {
        if (OnGround(hit))
            return CellObjectOf(hit);
    }
    return nullptr;
}

MapCellObject* GroundProbe::FindTopmost(engine::Vector3 point)
{
    // Starting at the lowest float lets ground below height 0 count too.
    float bestHeight = -std::numeric_limits<float>::max();
    MapCellObject* result = nullptr;
    for (const auto& hit : CastDown(point, SearchLift)) {
        if (OnGround(hit) && hit.point.y > bestHeight) {
            bestHeight = hit.point.y;
            result = CellObjectOf(hit);
        }
    }
    return result;
}

engine::GameObject* GroundProbe::FindObstacle(engine::Vector3 point, float radius)
{
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(point + engine::Vector3::up() * SearchLift, radius, engine::Vector3::down(), hit))
        return nullptr;
    // Ground met first ends the search, so an object beneath it is not reported.
    if (OnGround(hit))
        return nullptr;
    return &hit.collider->gameObject();
}

const foundation::IGroundTile* GroundProbeService::FindTopmost(engine::Vector3 point)
{
    return GroundProbe::FindTopmost(point);
}

engine::GameObject* GroundProbeService::FindObstacle(engine::Vector3 point, float radius)
{
    return GroundProbe::FindObstacle(point, radius);
}

} // namespace world
