#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around a local centre; negative sizes count as their magnitude.
class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return m_size; }
    void SetSize(const Vector3& size);

protected:
    void BuildWorldShape(detail::WorldShape& shape) const override;

private:
    Vector3 m_center = Vector3::zero();
    Vector3 m_size = Vector3::one();
};

} // namespace engine
