#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using detail::ConvexShape;
using detail::Vec3d;
using detail::WorldShape;

bool g_queriesHitTriggers = true;

struct Path {
    Vec3d origin;
    Vec3d direction; // unit
    double maxDistance;
    Vec3d inverse;   // 1 / direction per axis, 0 along an axis the path does not move on
};

std::optional<Path> MakePath(Vector3 origin, Vector3 direction, float maxDistance)
{
    const Vec3d unit = Vec3d(direction).Normalized();
    if (unit.LengthSquared() == 0 || !(maxDistance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)
        || !std::isfinite(origin.z) || !std::isfinite(unit.x) || !std::isfinite(unit.y) || !std::isfinite(unit.z))
        return std::nullopt;
    auto invert = [](double value) { return value != 0 ? 1.0 / value : 0.0; };
    const Vec3d inverse { invert(unit.x), invert(unit.y), invert(unit.z) };
    return Path { Vec3d(origin), unit, maxDistance, inverse };
}

bool SeesTriggers(QueryTriggerInteraction triggers)
{
    return triggers == QueryTriggerInteraction::Collide
        || (triggers == QueryTriggerInteraction::UseGlobal && g_queriesHitTriggers);
}

using detail::Aabb;
using Entry = detail::PhysicsWorld::Entry;

// The enabled colliders on the mask's layers, triggers as asked, that pass `near` (a test on
// the cached bounds, done first since it reads the least memory). `nodeTest` and `limit` pass
// on what the broad phase may skip (see AabbTree::Walk): `nodeTest` must pass every box that
// holds one `near` passes.
template<typename NodeTest, typename Near, typename Visit>
void ForEachCollider(int layerMask, QueryTriggerInteraction triggers, NodeTest&& nodeTest, const double& limit,
    Near&& near, Visit&& visit)
{
    const bool withTriggers = SeesTriggers(triggers);
    const auto mask = static_cast<unsigned>(layerMask);
    auto& world = detail::PhysicsWorld::Instance();
    world.Sync();
    world.ForEachCandidate(nodeTest, limit, [&](Entry& entry) {
        if (!near(entry) || (!withTriggers && entry.trigger) || ((mask >> entry.object->layer()) & 1u) == 0)
            return;
        visit(*entry.collider, entry.shape());
    });
}

// Whether the path, up to `maxDistance`, can come within `grow` of the box between the
// corners: a slab test on the grown box; `enter` is where it would enter. Monotone in the box.
bool PathMeetsBox(const float (&low)[3], const float (&high)[3], Vec3d grow, const Path& path, double maxDistance,
    double& enter)
{
    enter = 0.0;
    double leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const double start = path.origin[i];
        const double lowest = static_cast<double>(low[i]) - grow[i];
        const double highest = static_cast<double>(high[i]) + grow[i];
        if (path.direction[i] == 0) {
            if (start < lowest || start > highest)
                return false;
            continue;
        }
        double near = (lowest - start) * path.inverse[i];
        double far = (highest - start) * path.inverse[i];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return false;
    }
    return true;
}

bool PathNearBox(const Bounds& box, Vec3d grow, const Path& path)
{
    const Aabb corners = Aabb::Of(box);
    double enter = 0.0;
    return PathMeetsBox(corners.lo, corners.hi, grow, path, path.maxDistance, enter);
}

bool Nearer(const RaycastHit& a, const RaycastHit& b)
{
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

// Height fields skip the box test: their solid reaches below their bounds.
auto NearPath(const Path& path, Vec3d grow)
{
    return [&path, grow](const Entry& entry) { return entry.heightField || PathNearBox(entry.bounds, grow, path); };
}

// Casts along the path against every candidate; `cast(shape, maxDistance)` gives the hit.
template<typename Cast>
std::vector<RaycastHit> CastAll(const Path& path, Vec3d grow, int layerMask, QueryTriggerInteraction triggers,
    Cast&& cast)
{
    std::vector<RaycastHit> hits;
    const double limit = path.maxDistance;
    auto nodeTest = [&](const Aabb& node, double& enter) {
        return PathMeetsBox(node.lo, node.hi, grow, path, limit, enter);
    };
    ForEachCollider(layerMask, triggers, nodeTest, limit, NearPath(path, grow),
        [&](Collider& collider, const WorldShape& shape) {
            if (auto hit = cast(shape, path.maxDistance))
                hits.push_back(detail::MakeHit(*hit, collider));
        });
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

// How far the broad phase still looks once a hit at `distance` is known. Hits compare by their
// float distance (ties by instance id) and cached bounds are floats, so it looks a little
// beyond: far enough for every hit that could still win, whatever order the candidates come in.
double SearchLimit(const Path& path, float distance)
{
    const double origin = std::max({ std::abs(path.origin.x), std::abs(path.origin.y), std::abs(path.origin.z) });
    const double next = std::nextafter(distance, INFINITY);
    return std::min(path.maxDistance, next + 1e-5 * (1.0 + next + origin));
}

// The nearest hit. Every candidate is cast over the whole path, so that its hit does not depend
// on the order candidates come in; a hit only narrows what the broad phase walks to.
template<typename Cast>
bool CastNearest(const Path& path, Vec3d grow, int layerMask, QueryTriggerInteraction triggers, RaycastHit& result,
    Cast&& cast)
{
    std::optional<RaycastHit> best;
    double limit = path.maxDistance;
    auto nodeTest = [&](const Aabb& node, double& enter) {
        return PathMeetsBox(node.lo, node.hi, grow, path, limit, enter);
    };
    ForEachCollider(layerMask, triggers, nodeTest, limit, NearPath(path, grow),
        [&](Collider& collider, const WorldShape& shape) {
            auto hit = cast(shape, path.maxDistance);
            if (!hit)
                return;
            RaycastHit candidate = detail::MakeHit(*hit, collider);
            if (!best || Nearer(candidate, *best)) {
                best = candidate;
                limit = SearchLimit(path, candidate.distance);
            }
        });
    if (best)
        result = *best;
    return best.has_value();
}

auto RayCaster(const Path& path)
{
    return [&path](const WorldShape& shape, double maxDistance) {
        return detail::Raycast(shape, path.origin, path.direction, maxDistance);
    };
}

auto ShapeCaster(const Path& path, const ConvexShape& probe)
{
    return [&path, &probe](const WorldShape& shape, double maxDistance) {
        return detail::Sweep(shape, probe, path.direction, maxDistance);
    };
}

Vec3d BoundsHalf(const ConvexShape& probe) { return Vec3d(probe.WorldBounds().extents); }

ConvexShape OrientedBox(Vector3 center, Vector3 halfExtents, Quaternion orientation)
{
    const Quaternion rotation = orientation.normalized();
    const Vec3d axes[3] = { Vec3d(rotation * Vector3::right()), Vec3d(rotation * Vector3::up()),
        Vec3d(rotation * Vector3::forward()) };
    const Vec3d half { std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z) };
    return ConvexShape::Box(Vec3d(center), axes, half);
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// In the order of the scan over every collider (the order they joined the world, as moved up
// when one leaves).
std::vector<Collider*> OverlapAll(const ConvexShape& probe, int layerMask, QueryTriggerInteraction triggers)
{
    std::vector<Collider*> found;
    const Bounds probeBounds = probe.WorldBounds();
    const Aabb probeBox = Aabb::Of(probeBounds);
    auto nodeTest = [&](const Aabb& node, double&) { return node.Touches(probeBox); };
    auto near = [&](const Entry& entry) { return entry.heightField || entry.bounds.Intersects(probeBounds); };
    const double limit = INFINITY;
    ForEachCollider(layerMask, triggers, nodeTest, limit, near, [&](Collider& collider, const WorldShape& shape) {
        if (detail::Overlaps(shape, probe))
            found.push_back(&collider);
    });
    std::sort(found.begin(), found.end(),
        [](const Collider* a, const Collider* b) {
            return detail::PhysicsWorld::ScanIndex(*a) < detail::PhysicsWorld::ScanIndex(*b);
        });
    return found;
}

} // namespace

bool Physics::queriesHitTriggers() { return g_queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { g_queriesHitTriggers = hit; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
    QueryTriggerInteraction triggers)
{
    const auto path = MakePath(origin, direction, maxDistance);
    return path && CastNearest(*path, {}, layerMask, triggers, hit, RayCaster(*path));
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
    QueryTriggerInteraction triggers)
{
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
    QueryTriggerInteraction triggers)
{
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    RaycastHit ignored;
    return Raycast(ray.origin, ray.direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
    QueryTriggerInteraction triggers)
{
    const auto path = MakePath(origin, direction, maxDistance);
    if (!path)
        return {};
    return CastAll(*path, {}, layerMask, triggers, RayCaster(*path));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
    QueryTriggerInteraction triggers)
{
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
    int layerMask, QueryTriggerInteraction triggers)
{
    const auto path = MakePath(origin, direction, maxDistance);
    if (!path || !(radius >= 0) || !std::isfinite(radius))
        return false;
    const ConvexShape probe = ConvexShape::Sphere(path->origin, radius);
    return CastNearest(*path, BoundsHalf(probe), layerMask, triggers, hit, ShapeCaster(*path, probe));
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
    QueryTriggerInteraction triggers)
{
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
    Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    const auto path = MakePath(center, direction, maxDistance);
    if (!path || !Finite(halfExtents))
        return false;
    const ConvexShape probe = OrientedBox(center, halfExtents, orientation);
    return CastNearest(*path, BoundsHalf(probe), layerMask, triggers, hit, ShapeCaster(*path, probe));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
    int layerMask, QueryTriggerInteraction triggers)
{
    if (!Finite(center) || !Finite(halfExtents))
        return {};
    return OverlapAll(OrientedBox(center, halfExtents, orientation), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
    QueryTriggerInteraction triggers)
{
    if (!Finite(position) || !(radius >= 0) || !std::isfinite(radius))
        return {};
    return OverlapAll(ConvexShape::Sphere(Vec3d(position), radius), layerMask, triggers);
}

} // namespace engine
