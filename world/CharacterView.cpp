#include "world/CharacterView.h"

#include "world/GroundProbe.h"
#include "world/TextConstantsWorldObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace world {

void CharacterView::SetCommand(engine::Vector3 target, CharacterCommand kind, bool notify)
{
    if (kind == CharacterCommand::Walk && m_snapToGround)
        GroundProbe::SnapToGround(target);
    m_target = target;
    m_extraRange = 0.0f;
    m_notifyOnFinish = notify;
    m_command = kind;
}

void CharacterView::Stop()
{
    m_target = transform().position();
    m_extraRange = 0.0f;
    m_command = CharacterCommand::Idle;
    m_notifyOnFinish = true;
}

void CharacterView::PlaceAt(engine::Vector3 position)
{
    if (m_snapToGround)
        GroundProbe::SnapToGround(position);
    transform().SetPosition(position);
}

void CharacterView::SetIdentity(std::string_view displayName, std::string_view id, bool withNameplate)
{
    m_id = id;
    m_displayName = displayName;
    m_nameplateWanted = withNameplate;
    gameObject().SetName(std::string(TextConstants::CharacterNamePrefix) + m_id);
}

} // namespace world
