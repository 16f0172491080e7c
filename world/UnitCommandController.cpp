#include "world/UnitCommandController.h"

#include "net/ServerConnection.h"

namespace world {

UnitCommandController::UnitCommandController(net::ServerConnection& connection)
    : m_connection(connection)
{
}

engine::Vector3 UnitCommandController::AvatarPosition() const { return engine::Vector3::zero(); }

engine::Quaternion UnitCommandController::AvatarRotation() const { return engine::Quaternion::identity(); }

engine::Vector3 UnitCommandController::AvatarForward() const { return engine::Vector3::forward(); }

void UnitCommandController::StopAvatar()
{
    // Nothing to stop while command mode holds the avatar, nor without an avatar.
    if (m_commandMode)
        return;
}

void UnitCommandController::SetCommandMode(bool on)
{
    m_commandMode = on;
    CommandModeChanged.Raise(on, m_duration);
}

} // namespace world
