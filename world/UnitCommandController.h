#pragma once

#include "engine/core/Event.h"
#include "net/IPlayerStartState.h"
#include "ui/ports/IUnitCommandController.h"

#include <optional>
#include <string>
#include <utility>

namespace net {
class ServerConnection;
}

namespace world {

// The world side of the player's avatar: the start values the login leaves, where the avatar is,
// and the command mode that a timed activity opens. Until the avatar is set up it stands at the
// origin and there is nothing to stop. Main thread only.
class UnitCommandController final : public ui::IUnitCommandController, public net::IPlayerStartState {
public:
    explicit UnitCommandController(net::ServerConnection& connection);

    // Raised whenever the command mode is set: (on, the activity's duration in seconds).
    engine::Event<bool, float> CommandModeChanged;

    engine::Vector3 AvatarPosition() const override;
    engine::Quaternion AvatarRotation() const override;
    engine::Vector3 AvatarForward() const;
    void StopAvatar() override;
    void SetCommandMode(bool on) override;
    bool CommandMode() const { return m_commandMode; }
    // The action of the work state (compared with TextConstants::WorldActionA and B).
    std::string CurrentActionText() const override { return m_workState.text; }
    float CommandCooldown() const override { return m_cooldownSeconds; }

    void SetProfileState(const net::ProfileState& state) override { m_profileState = state; }
    void SetStartPlacement(const net::Placement& placement) override { m_startPlacement = placement; }
    void SetExtraPlacement(const net::Placement& placement) override { m_extraPlacement = placement; }
    const net::ProfileState& ProfileState() const { return m_profileState; }
    // Where the world sets up the avatar: (X, Y, Z) of the start placement.
    const net::Placement& StartPlacement() const { return m_startPlacement; }
    // Only when the login reply carried the second placement.
    const std::optional<net::Placement>& ExtraPlacement() const { return m_extraPlacement; }

    // Where the avatar works and what it does there: filled by the world controller and the shell.
    struct WorkState {
        std::string text;
        float value = 0.0f;
    };
    void SetWorkSpot(engine::Vector3 spot) { m_workSpot = spot; }
    engine::Vector3 WorkSpot() const { return m_workSpot; }
    void SetWorkState(WorkState state) { m_workState = std::move(state); }
    const WorkState& CurrentWorkState() const { return m_workState; }

    // The world area the avatar is in (0 to 3); requests carry it.
    int Area() const { return m_area; }

private:
    net::ServerConnection& m_connection;
    net::ProfileState m_profileState;
    net::Placement m_startPlacement;
    std::optional<net::Placement> m_extraPlacement;
    engine::Vector3 m_workSpot;
    WorkState m_workState;
    float m_cooldownSeconds = 0.0f;
    float m_duration = 0.0f;
    bool m_commandMode = false;
    int m_area = 0;
};

} // namespace world
