/*
 * Enters the body in the physics world while it is active and forwards its pose to the transform,
 * storing no pose of its own. One flag pairs each AddBody with a single RemoveBody, whichever of
 * deactivation, destroy or the destructor comes first.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;


Rigidbody::~Rigidbody()
{
    // Does nothing if deactivation or InternalDestroy has already cleared the flag.
    if (m_registered)
        detail::PhysicsWorld::Instance().RemoveBody(*this);
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const Vector3& position) { transform().SetPosition(position); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const Quaternion& rotation) { transform().SetRotation(rotation); }

void Rigidbody::InternalActivated()
{
    if (!m_registered) {
        m_registered = true;
        detail::PhysicsWorld::Instance().AddBody(*this);
    }
}

void Rigidbody::InternalDeactivated()
{
    if (m_registered) {
        m_registered = false;
        detail::PhysicsWorld::Instance().RemoveBody(*this);
    }
}

void Rigidbody::InternalDestroy() { InternalDeactivated(); }

} // namespace engine
