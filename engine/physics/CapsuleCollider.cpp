/*
 * Turns a capsule's settings into a world-space segment with a radius. Setters store the value and
 * report it through ShapeChanged, and the base class calls BuildWorldShape on a rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center)
{
    m_center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius)
{
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction)
{
    // Rejected before storing, because BuildWorldShape uses the direction as a vector index.
    if (direction < 0 || direction > 2) {
        Debug::LogError("capsule direction " + std::to_string(direction) + " is not 0, 1 or 2 on " + name());
        return;
    }
    m_direction = direction;
    ShapeChanged();
}

void CapsuleCollider::BuildWorldShape(detail::WorldShape& shape) const
{
    const Vector3 scale = WorldScale();
    // The two axes other than the capsule's own: direction 1 gives 2 and 0.
    const int across1 = (m_direction + 1) % 3;
    const int across2 = (m_direction + 2) % 3;
    const double radius = std::abs(m_radius) * std::max(scale[across1], scale[across2]);
    // Never below the radius, so the segment offset cannot turn negative; a height of at most
    // twice the radius yields a sphere.
    const double halfHeight = std::max(std::abs(m_height) * scale[m_direction] * 0.5, radius);
    Vector3 localAxis = Vector3::zero();
    localAxis[m_direction] = 1.0f;
    const detail::Vec3d axis(WorldRotation() * localAxis);
    const detail::Vec3d centre(WorldPoint(m_center));
    // The segment ends at the centres of the caps. The defaults at scale 1 give half height 1 and
    // radius 0.5, so the ends lie 0.5 from the centre.
    const detail::Vec3d offset = axis * (halfHeight - radius);
    shape.convex = detail::ConvexShape::Capsule(centre - offset, centre + offset, radius);
}

} // namespace engine
