#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around a local centre along a local axis (0 x, 1 y, 2 z). The height counts the end
// caps and is never less than twice the radius. Under scale the height follows the axis' scale
// factor and the radius the larger of the other two.
class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    float height() const { return m_height; }
    void SetHeight(float height);
    int direction() const { return m_direction; }
    // Values other than 0, 1 and 2 are a logged error and keep the axis.
    void SetDirection(int direction);

protected:
    void BuildWorldShape(detail::WorldShape& shape) const override;

private:
    Vector3 m_center = Vector3::zero();
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace engine
