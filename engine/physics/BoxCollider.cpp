/*
 * Turns a box's local centre and size into a world-space convex shape. The setters only store the
 * value and call ShapeChanged; the base class calls BuildWorldShape when it rebuilds the cached
 * shape.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetCenter(const Vector3& center)
{
    m_center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size)
{
    m_size = size;
    ShapeChanged();
}

void BoxCollider::BuildWorldShape(detail::WorldShape& shape) const
{
    const Quaternion rotation = WorldRotation();
    const Vector3 scale = WorldScale();
    const detail::Vec3d axes[3] = { detail::Vec3d(rotation * Vector3::right()), detail::Vec3d(rotation * Vector3::up()),
        detail::Vec3d(rotation * Vector3::forward()) };
    // Half extents along the rotated axes. WorldScale is already non-negative, so only the size
    // needs abs: size -2 at scale 3 gives 3.
    const detail::Vec3d half { std::abs(m_size.x) * scale.x * 0.5, std::abs(m_size.y) * scale.y * 0.5,
        std::abs(m_size.z) * scale.z * 0.5 };
    shape.convex = detail::ConvexShape::Box(detail::Vec3d(WorldPoint(m_center)), axes, half);
}

} // namespace engine
