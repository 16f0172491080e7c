/*
 * Passes commands to one avatar, reports them to the server and turns avatar events and server
 * replies into the mode flags. A command goes through CommandAvatar to the avatar; its completion
 * comes back through OnAvatarCommandFinished, which sends an act request or a move request. The
 * move reply then either opens command mode or gives the command up, and the server's end message
 * closes the mode. The flags m_commandMode, m_hold and m_requestPending gate these steps, so the
 * order in which they are set and cleared matters.
 */
#include "world/UnitCommandController.h"

#include "world/CharacterView.h"
#include "world/GroundProbe.h"
#include "world/TargetMarker.h"
#include "world/TextConstantsWorldObjects.h"

#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/text/VectorText.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/ServerMessage.h"
#include "net/requests/UnitCommandEnvelope.h"
#include "net/requests/UnitCommandRequest.h"
#include "net/requests/UnitMoveRequest.h"
#include "net/requests/UnitTargetEnvelope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace world {

namespace {

using foundation::DebugLogBuffer;
using foundation::DebugLogTag;

// The reply to a unit move: its status, and on success the activity's seconds.
struct UnitMoveReply {
    int Duration = 0;
};

void from_json(const foundation::JsonValue& json, UnitMoveReply& reply)
{
    foundation::JsonFields::Read(json, TextConstants::MemberDuration, reply.Duration);
}

} // namespace

UnitCommandController::UnitCommandController(net::ServerConnection& connection, TargetMarker& marker)
    : m_marker(&marker)
    , m_connection(connection)
{
    m_subscriptions += m_connection.On(TextConstants::MessageTypeUnit1,
        [this](const net::ServerMessage& message, const std::string& text) { OnMoveReply(message, text); });
    m_subscriptions += m_connection.On(TextConstants::MessageTypeCommandEnd,
        [this](const net::ServerMessage& message, const std::string&) { OnActivityEnd(message); });
}

template<typename Request>
void UnitCommandController::Send(const Request& request)
{
    m_connection.Send(net::JsonHelper::Serialize(request));
}


void UnitCommandController::SetAvatar(CharacterView& avatar)
{
    // The old avatar's handlers go first; otherwise its completions and pushes would still change
    // the flags that now belong to the new avatar. AvatarAssigned is raised last, so that its
    // listeners already get the new one from Avatar().
    m_avatarSubscriptions.Clear();
    m_avatar = &avatar;
    m_avatarSubscriptions += avatar.CommandFinished.Add(
        [this](CharacterCommand kind, engine::Vector3 target) { OnAvatarCommandFinished(kind, target); });
    m_avatarSubscriptions += avatar.PushedAway.Add([this](engine::Vector3 point) { OnAvatarPushed(point); });
    m_avatarSubscriptions += avatar.RunTick.Add([this] { AvatarRunTick.Raise(); });
    AvatarAssigned.Raise();
}

CharacterView* UnitCommandController::Avatar() const { return m_avatar.get(); }

void UnitCommandController::CommandAvatar(engine::Vector3 target, CharacterCommand kind, bool hold, float extraRange)
{
    // The test comes before m_hold is set, so the command that starts a hold passes and later ones
    // return here. Example: a push-away calls with hold true, a further command during that walk
    // is dropped, and the walk's completion clears m_hold.
    if (m_commandMode || m_hold)
        return;
    m_hold = hold;
    if (!m_avatar)
        return;
    m_avatar->SetCommand(target, kind, true);
    m_avatar->SetExtraRange(extraRange);

    net::UnitTargetPayload payload;
    payload.OwnPosition = foundation::VectorText::ToStrings(m_avatar->transform().position());
    payload.TargetPosition = foundation::VectorText::ToStrings(target);
    payload.NumberA = static_cast<int>(kind);
    payload.NumberB = m_area;
    net::UnitTargetEnvelope envelope;
    envelope.Payload = payload;
    Send(envelope);

    // The point is read back from the avatar after SetCommand, so the marker stands at the target
    // the avatar holds, not at the raw argument.
    ShowMarker(kind == CharacterCommand::Walk ? std::optional(m_avatar->Target()) : std::nullopt);
}

void UnitCommandController::StopAvatar()
{
    if (m_commandMode || !m_avatar || m_hold)
        return;
    m_avatar->Stop();
    ShowMarker(std::nullopt);
}

void UnitCommandController::SetCommandMode(bool on) { SetMode(on); }

void UnitCommandController::ExitCommandMode(bool notify)
{
    // Command mode must go off first, since CommandAvatar refuses while it is on. A walk to the
    // avatar's own position then replaces the command it was held in.
    SetMode(false);
    CommandAvatar(AvatarPosition(), CharacterCommand::Walk, false, 0.0f);
    if (notify)
        ActivityEnded.Raise(m_holdTarget, 0, true);
}

void UnitCommandController::SetArea(int area)
{
    m_area = area;
    net::UnitCommandPayload payload;
    payload.Value = area;
    net::UnitCommandEnvelope envelope;
    envelope.Payload = payload;
    Send(envelope);
}

void UnitCommandController::PlaceAvatar(engine::Vector3 position)
{
    if (m_avatar)
        m_avatar->PlaceAt(position);
}

void UnitCommandController::SetRunFlag(bool running)
{
    if (m_avatar)
        m_avatar->SetRunning(running);
}

void UnitCommandController::ApplyRunTickPeriod()
{
    if (m_avatar)
        m_avatar->SetRunTickPeriod(m_profileState.NumberA);
}

engine::Vector3 UnitCommandController::AvatarPosition() const
{
    return m_avatar ? m_avatar->transform().position() : engine::Vector3::zero();
}

engine::Quaternion UnitCommandController::AvatarRotation() const
{
    return m_avatar ? m_avatar->transform().rotation() : engine::Quaternion::identity();
}

engine::Vector3 UnitCommandController::AvatarForward() const
{
    return m_avatar ? m_avatar->transform().forward() : engine::Vector3::forward();
}

CharacterCommand UnitCommandController::AvatarCommand() const
{
    return m_avatar ? m_avatar->Command() : CharacterCommand::Idle;
}

void UnitCommandController::OnAvatarCommandFinished(CharacterCommand kind, engine::Vector3 target)
{
    // Cleared ahead of the pending test, so a completion ends the hold even when it sends nothing.
    m_hold = false;
    if (kind == CharacterCommand::Walk)
        ShowMarker(std::nullopt);
    // One move request at a time: completions send nothing until OnMoveReply clears the flag, so
    // m_holdTarget still names the place that the awaited reply is about.
    if (m_requestPending)
        return;
    if (kind == CharacterCommand::Act) {
        net::UnitCommandRequest request;
        request.Position = foundation::VectorText::ToFloatArray(target);
        request.State = m_area;
        Send(request);
        ActRequested.Raise(target);
    } else if (kind == CharacterCommand::HoldFirst || kind == CharacterCommand::HoldSecond) {
        m_holdTarget = target;
        net::UnitMoveRequest request;
        request.Position = foundation::VectorText::ToFloatArray(target);
        request.State = m_area;
        Send(request);
        m_requestPending = true;
    }
}

void UnitCommandController::OnAvatarPushed(engine::Vector3 point)
{
    if (m_hold || !m_avatar)
        return;
    m_avatar->Stop();
    // The avatar steps away; other commands wait for its arrival.
    CommandAvatar(point, CharacterCommand::Walk, true, 0.0f);
    // CommandAvatar shows the marker for a walk, so it has to be hidden again after the call, not
    // before.
    ShowMarker(std::nullopt);
}

void UnitCommandController::OnMoveReply(const net::ServerMessage& message, const std::string& text)
{
    // Cleared for good and refused replies alike; left set, it would stop all later requests from
    // completions.
    m_requestPending = false;
    const bool ok = net::ServerMessage::IsOk(message);
    DebugLogBuffer::Append(DebugLogTag::World,
        message.Type + std::string(TextConstants::ListSeparator)
            + std::string(ok ? TextConstants::CommandFlagTrue : TextConstants::CommandFlagFalse));
    if (ok) {
        auto reply = foundation::JsonExtensions::FromJson<UnitMoveReply>(text);
        if (reply) {
            DebugLogBuffer::Append(DebugLogTag::Traffic, TextConstants::CommandReplyOk);
            // Stored before SetMode, which raises CommandModeChanged with m_duration; in the other
            // order listeners would get the previous activity's seconds.
            m_duration = static_cast<float>(reply->Duration);
            SetMode(true);
            return;
        }
        // A good status without a readable duration opens no activity: it ends as a refusal does.
        engine::Debug::LogError(std::string(TextConstants::CommandReplyUnreadable) + reply.Error());
    }
    // A refusal and an unreadable good reply meet here. The mode goes off before the walk, as in
    // ExitCommandMode, but CommandCancelled is raised instead of ActivityEnded.
    DebugLogBuffer::Append(DebugLogTag::Traffic, TextConstants::CommandReplyFailed);
    SetMode(false);
    CommandAvatar(AvatarPosition(), CharacterCommand::Walk, false, 0.0f);
    CommandCancelled.Raise();
}

void UnitCommandController::OnActivityEnd(const net::ServerMessage& message)
{
    DebugLogBuffer::Append(DebugLogTag::World, message.Type);
    ExitCommandMode(true);
}

void UnitCommandController::SetMode(bool on)
{
    // The event is raised even when the value stays the same, so listeners must stand repeated
    // calls; the flag is set first, so they read the new mode.
    m_commandMode = on;
    CommandModeChanged.Raise(on, m_duration);
}

void UnitCommandController::ShowMarker(std::optional<engine::Vector3> at)
{
    if (!m_marker)
        return;
    if (at)
        m_marker->ShowAt(*at);
    else
        m_marker->Hide();
}

} // namespace world
