/*
 * Holds a local centre and radius and turns them into a world-space sphere on request; both
 * setters call ShapeChanged after storing the new value.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& center)
{
    m_center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius)
{
    m_radius = radius;
    ShapeChanged();
}

void SphereCollider::BuildWorldShape(detail::WorldShape& shape) const
{
    const Vector3 scale = WorldScale();
    // A radius of -0.5 under scale factors 1, 3 and 2 gives 0.5 * 3 = 1.5.
    const double radius = std::abs(m_radius) * Mathf::Max({ scale.x, scale.y, scale.z });
    shape.convex = detail::ConvexShape::Sphere(detail::Vec3d(WorldPoint(m_center)), radius);
}

} // namespace engine
