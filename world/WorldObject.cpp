/*
 * Carries a placed object through its pooled life: it is snapped to the ground, switched between
 * two visuals, and on release stripped of attachment and anchor before being hidden.
 */
#include "world/WorldObject.h"

#include "world/GroundProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace world {

void WorldObject::PlaceOnGround(engine::Component& component, engine::Vector3& position)
{
    GroundProbe::SnapToGround(position);
    component.transform().SetPosition(position);
}

void WorldObject::Hide(engine::Component& component)
{
    component.transform().SetPosition(engine::Vector3::zero());
    component.gameObject().SetActive(false);
}

void WorldObject::ReturnToPool()
{
    // Must come before SetState, which overwrites this reference without destroying the object
    // behind it.
    if (m_attached)
        engine::Object::Destroy(*m_attached);
    SetState(0, nullptr);
    // The anchor is the world's: it goes back to the scene, not with the object.
    if (m_anchor)
        m_anchor->SetParent(nullptr, true);
    // Makes IsAttached false again, so the next placement of this pooled object can hang an
    // anchor.
    m_anchor = nullptr;
    ResetForPool();
    // Hidden last: the anchor is already unparented, so it is neither moved to the origin nor
    // deactivated along with the object.
    Hide(*this);
}

void WorldObject::AttachAnchor(engine::Transform& anchor)
{
    anchor.SetParent(&transform(), false);
    m_anchor = anchor;
}

void WorldObject::PlaceOnGround(engine::Vector3 position)
{
    // Works on the by-value copy, so the caller does not see the snapped height.
    PlaceOnGround(*this, position);
}

void WorldObject::SetState(int state, engine::GameObject* attached)
{
    m_attached = engine::Ref<engine::GameObject>(attached);
    if (m_offVisual)
        m_offVisual->SetActive(state == 0);
    if (m_onVisual)
        m_onVisual->SetActive(state != 0);
    m_state = state;
}

void WorldObject::SetVisuals(engine::GameObject* offVisual, engine::GameObject* onVisual)
{
    // Only stores the references; which visual is active changes at the next SetState.
    m_offVisual = engine::Ref<engine::GameObject>(offVisual);
    m_onVisual = engine::Ref<engine::GameObject>(onVisual);
}

} // namespace world
