#pragma once

#include "world/CharacterCommand.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "net/IPlayerStartState.h"
#include "ui/ports/IUnitCommandController.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace net {
class ServerConnection;
struct ServerMessage;
} // namespace net

namespace world {

class CharacterView;
class TargetMarker;

// The world side of the player's avatar: it gives the avatar its commands and reports each to the
// server, reacts to the avatar's completions, keeps the command mode that a timed activity opens,
// and answers where the avatar is. Main thread only.
//
// States: normal, commands pass. Hold: after a push-away, until any command completes; commands
// are refused. Pending: after a hold completion's move request, until its reply; completions send
// nothing more. Command mode: from a good move reply (or SetCommandMode(true)) until a refused
// reply, the server's activity end, ExitCommandMode or SetCommandMode(false); commands and stops
// are refused. Commands without an avatar are dropped.
class UnitCommandController final : public ui::IUnitCommandController, public net::IPlayerStartState {
public:
    // The marker is the scene's, shown at walk targets; once its object is destroyed it is left alone.
    UnitCommandController(net::ServerConnection& connection, TargetMarker& marker);
    UnitCommandController(const UnitCommandController&) = delete;
    UnitCommandController& operator=(const UnitCommandController&) = delete;

    // Raised by SetAvatar.
    engine::Event<> AvatarAssigned;
    // The avatar's RunTick, forwarded.
    engine::Event<> AvatarRunTick;
    // Raised whenever the command mode is set: (on, the activity's duration in seconds).
    engine::Event<bool, float> CommandModeChanged;
    // Raised after an act request was sent, with its target: the world keeps the target's place
    // for the server's reply.
    engine::Event<engine::Vector3> ActRequested;
    // Raised when the server ends an activity: (the hold target, 0, true), the object worked at
    // and that it is used up.
    engine::Event<engine::Vector3, int, bool> ActivityEnded;
    // Raised when the server refuses a hold: the avatar gives the command up.
    engine::Event<> CommandCancelled;

    // Takes the avatar and listens to its completions, push-aways and run ticks.
    void SetAvatar(CharacterView& avatar);
    CharacterView* Avatar() const;

    // Gives the avatar the command (as CharacterView::SetCommand with notify, then the extra range)
    // and reports it to the server; a walk shows the marker at its target, other kinds hide it.
    // hold keeps further commands out until one completes. Nothing in command mode or during a
    // hold.
    void CommandAvatar(engine::Vector3 target, CharacterCommand kind, bool hold, float extraRange);
    void StopAvatar() override;
    void SetCommandMode(bool on) override;
    // Leaves command mode and stands the avatar where it is (which ends its held state); with
    // notify, ActivityEnded is called.
    void ExitCommandMode(bool notify);
    bool CommandMode() const { return m_commandMode; }
    bool RequestPending() const { return m_requestPending; }
    bool Holding() const { return m_hold; }
    // The seconds of the activity of the last good reply.
    float Duration() const { return m_duration; }
    engine::Vector3 HoldTarget() const { return m_holdTarget; }

    // The world area the avatar is in (0 to 3); requests carry it. Setting it tells the server.
    int Area() const { return m_area; }
    void SetArea(int area);
    // Puts the avatar there (on the ground when it snaps).
    void PlaceAvatar(engine::Vector3 position);
    void SetRunFlag(bool running);
    // The avatar's run tick period from the profile (NumberA).
    void ApplyRunTickPeriod();

    engine::Vector3 AvatarPosition() const override;
    engine::Quaternion AvatarRotation() const override;
    engine::Vector3 AvatarForward() const;
    // Idle without an avatar.
    CharacterCommand AvatarCommand() const;
    // The action of the work state (compared with TextConstants::WorldActionA and B).
    std::string CurrentActionText() const override { return m_workState.text; }
    // The seconds a cancelled command locks the HUD's toggle (the profile's NumberB).
    float CommandCooldown() const override { return m_profileState.NumberB; }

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

private:
    template<typename Request>
    void Send(const Request& request);
    void OnAvatarCommandFinished(CharacterCommand kind, engine::Vector3 target);
    void OnAvatarPushed(engine::Vector3 point);
    void OnMoveReply(const net::ServerMessage& message, const std::string& text);
    void OnActivityEnd(const net::ServerMessage& message);
    void SetMode(bool on);
    void ShowMarker(std::optional<engine::Vector3> at);

    engine::Ref<TargetMarker> m_marker;
    net::ServerConnection& m_connection;
    net::ProfileState m_profileState;
    net::Placement m_startPlacement;
    std::optional<net::Placement> m_extraPlacement;
    engine::Vector3 m_workSpot;
    WorkState m_workState;
    bool m_commandMode = false;
    bool m_requestPending = false;
    bool m_hold = false;
    engine::Vector3 m_holdTarget;
    float m_duration = 0.0f;
    engine::Ref<CharacterView> m_avatar;
    int m_area = 0;

    engine::Subscriptions m_subscriptions;
    // Replaced with the avatar.
    engine::Subscriptions m_avatarSubscriptions;
};

} // namespace world
