#include "world/WorldObjectView.h"

#include "world/WorldUtility.h"

#include "engine/core/GameObject.h"

namespace world {

void WorldObjectView::Construct(CharacterViewFactory& views)
{
    m_view = &views.Create(m_type, m_variant, m_ownSide);
}

void WorldObjectView::SetIdentity(std::string_view displayName, std::string_view id)
{
    m_displayName = displayName;
    if (m_view)
        m_view->SetIdentity(displayName, id, true);
}

void WorldObjectView::SetVisible(bool visible)
{
    if (m_view)
        m_view->gameObject().SetActive(visible);
}

bool WorldObjectView::IsActive() const
{
    return m_view && m_view->gameObject().activeSelf();
}

void WorldObjectView::PlaceAt(engine::Vector3 position)
{
    if (m_view)
        m_view->PlaceAt(position);
}

void WorldObjectView::SetRunning(bool running)
{
    if (m_view)
        m_view->SetRunning(running);
}

bool WorldObjectView::Hidden() const
{
    return m_view && m_view->HiddenUntilMoved();
}

void WorldObjectView::SetHidden(bool hidden)
{
    if (m_view)
        m_view->SetHiddenUntilMoved(hidden);
}

void WorldObjectView::Destroy()
{
    if (m_view)
        WorldUtility::DestroyGameObject(*m_view);
    m_view = nullptr;
}

} // namespace world
