#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre. It stays round under any scale: the radius grows with the
// largest of the three scale factors.
class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    void BuildWorldShape(detail::WorldShape& shape) const override;

private:
    Vector3 m_center = Vector3::zero();
    float m_radius = 0.5f;
};

} // namespace engine
