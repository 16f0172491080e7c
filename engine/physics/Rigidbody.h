#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Marks the colliders on its object and below (down to the next rigidbody) as one moving body:
// they raise trigger messages when they enter or leave triggers, and hits on them report this
// body's transform. Nothing is simulated: position and rotation pass straight through to the
// transform, and the flags are kept for the game to read.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool gravity) { m_useGravity = gravity; }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Without a simulation these move at once, like SetPosition and SetRotation.
    void MovePosition(const Vector3& position) { SetPosition(position); }
    void MoveRotation(const Quaternion& rotation) { SetRotation(rotation); }

protected:
    void InternalActivated() override;
    void InternalDeactivated() override;
    void InternalDestroy() override;

private:
    bool m_isKinematic = false;
    bool m_useGravity = true;
    engine::Transient<bool> m_registered;
};

} // namespace engine
