#pragma once

#include "world/CharacterCommand.h"

#include "foundation/ICharacterIdentity.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace world {

// The component on every character model: it carries the character's identity and the command
// it was given (a target, a kind and whether its completion is announced).
class CharacterView : public engine::Behaviour, public foundation::ICharacterIdentity {
public:
    // Raised when a command completes, with its kind and target.
    engine::Event<CharacterCommand, engine::Vector3> CommandFinished;

    // Stores the target (on the ground for a walk, when the view snaps), resets the extra range
    // and stores the kind and whether its completion is announced.
    void SetCommand(engine::Vector3 target, CharacterCommand kind, bool notify);
    // Ends the current command where the character stands, without an event.
    void Stop();
    // Puts the character at the position (on the ground when the view snaps).
    void PlaceAt(engine::Vector3 position);

    // The identity and the object's name (the prefix and the id). The nameplate is shown by the
    // world's own character code; here the identity is what is kept.
    void SetIdentity(std::string_view displayName, std::string_view id, bool withNameplate);
    std::string_view IdentityText() const override { return m_id; }
    const std::string& Id() const { return m_id; }
    const std::string& DisplayName() const { return m_displayName; }

    CharacterCommand Command() const { return m_command; }
    void SetCommandKind(CharacterCommand command) { m_command = command; }
    engine::Vector3 Target() const { return m_target; }
    bool NotifyOnFinish() const { return m_notifyOnFinish; }
    bool Running() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }
    bool SnapToGround() const { return m_snapToGround; }
    void SetSnapToGround(bool snap) { m_snapToGround = snap; }
    bool HiddenUntilMoved() const { return m_hiddenUntilMoved; }
    void SetHiddenUntilMoved(bool hidden) { m_hiddenUntilMoved = hidden; }
    float ExtraRange() const { return m_extraRange; }
    void SetExtraRange(float range) { m_extraRange = range; }
    bool NameplateWanted() const { return m_nameplateWanted; }

private:
    engine::Vector3 m_target;
    CharacterCommand m_command = CharacterCommand::Idle;
    bool m_notifyOnFinish = false;
    bool m_running = false;
    bool m_snapToGround = true;
    bool m_hiddenUntilMoved = false;
    bool m_nameplateWanted = false;
    float m_extraRange = 0.0f;
    std::string m_id;
    std::string m_displayName;
};

} // namespace world
