#pragma once

#include "world/CharacterCommand.h"

#include "foundation/ICharacterIdentity.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/core/Transient.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace world {

class Nameplate;

// The component on every character model: the avatar, other players and objects, the guide and
// the board's units. It walks the model to a command's target (running or walking, with the
// animator's speed blend), turns it by yaw, plays actions, the defeat and two held states through
// the model's animator, carries equipment on two hand bones and shows a nameplate.
//
// A command runs from SetCommand until it completes (raising CommandFinished when asked to), Stop,
// or PlayActionTowards with stopWalking. A walk completes within stopDistance measured flat;
// acting and the holds complete within actDistance + ExtraRange measured in 3-D. The held states
// survive the completion of a hold command and end with the completion of any other command, or
// with Stop while no hold command runs. Idle never completes.
//
// The per-frame time is foundation::FrameTimer::DeltaTime. Every animator step is skipped when the
// model has no animator, or its controller lacks the parameter: the model still walks and turns.
class CharacterView : public engine::Behaviour, public foundation::ICharacterIdentity {
public:
    // The scale of an equipment model under its holder.
    static constexpr engine::Vector3 EquipmentModelScale { 0.22f, 0.22f, 0.22f };
    // Seconds the action flag stays on after PlayActionTowards.
    static constexpr float ActionSeconds = 0.9f;
    // Seconds PlayDefeat reports for a defeat without a clip of its own.
    static constexpr float DefeatFallbackSeconds = 2.0f;
    // The defeat clip length DefeatClipLength gives for a defeat trigger without a matching clip.
    static constexpr float DefeatTriggerSeconds = 3.0f;

    CharacterView();

    // Raised when a command completes, with its kind and target.
    engine::Event<CharacterCommand, engine::Vector3> CommandFinished;
    // Raised when a blocking object (ICharacterBlocker) touches the character, with the point to
    // step away to.
    engine::Event<engine::Vector3> PushedAway;
    // Raised after every RunTickPeriod seconds of running.
    engine::Event<> RunTick;

    // Settings, as the prefab sets them.
    float walkSpeed = 2.0f;
    float runSpeed = 3.5f;
    // Factor of the per-frame turn towards the target.
    float turnSpeed = 15.0f;
    // A walk completes when the flat distance to the target is below it (the board sets 0.12).
    float stopDistance = 0.5f;
    // The range of acting and the holds, added to ExtraRange.
    float actDistance = 0.5f;
    // The hand bones; when unset they are looked up by name (TextConstants::FirstHandBone and
    // SecondHandBone).
    engine::Ref<engine::Transform> firstAttachPoint;
    engine::Ref<engine::Transform> secondAttachPoint;
    // Prop prefabs; at start each is replaced by an inactive instance on the first attach point,
    // shown while its held state is on.
    engine::Ref<engine::GameObject> firstProp;
    engine::Ref<engine::GameObject> secondProp;
    // What the nameplate turns towards.
    engine::Ref<engine::Transform> nameplateFacing;

    // The command's target (on the ground for a walk, when the view snaps), no extra range, the
    // kind, and whether its completion raises CommandFinished.
    void SetCommand(engine::Vector3 target, CharacterCommand kind, bool notify);
    // Ends the current command where the character stands, without an event; the held states end
    // too unless a hold command runs.
    void Stop();
    // Puts the character at the position (on the ground when the view snaps).
    void PlaceAt(engine::Vector3 position);
    // Turns the character (yaw only) towards the point; nothing for a point less than 0.01 away
    // horizontally.
    void FaceTowards(engine::Vector3 point);
    // Faces the target, stops a walk when asked, and plays the action: the action bool (held for
    // ActionSeconds), else the action trigger, else the action parameter as a trigger.
    void PlayActionTowards(engine::Vector3 target, bool stopWalking);
    // Ends the action and the walk, switches the capsule collider off, hides the nameplate and
    // plays the defeat at the speed (at least 0.01). The seconds it lasts: the defeat clip's
    // length, DefeatFallbackSeconds when the defeat has no clip, 0 when there is no defeat.
    float PlayDefeat(float speed);
    // The longest defeat clip of the controller (by the words in its name); without one,
    // DefeatTriggerSeconds when the defeat trigger exists, else 0.
    float DefeatClipLength() const;

    // The identity and the object's name (TextConstants::CharacterNamePrefix + id). With a
    // nameplate, the nameplate prefab of the resources shows the display name (hidden at first);
    // without that prefab the character has none.
    void SetIdentity(std::string_view displayName, std::string_view id, bool withNameplate);
    void SetNameplateVisible(bool visible);
    // The nameplate, while there is one.
    Nameplate* GetNameplate() const;
    std::string_view IdentityText() const override { return m_id; }
    const std::string& Id() const { return m_id; }
    const std::string& DisplayName() const { return m_displayName; }

    // A hand bone is set or found by name.
    bool HasHandBones() const;
    // Replaces the equipment: a holder per hand bone found, following the bone, with an instance
    // of the prefab placed on it (its grip node, when it has one, at the hand's placement). A null
    // prefab only removes the equipment. The props are hidden either way.
    void AttachEquipment(engine::GameObject* prefab, engine::Vector3 firstPosition, engine::Quaternion firstRotation,
        engine::Vector3 firstScale, engine::Vector3 secondPosition, engine::Quaternion secondRotation,
        engine::Vector3 secondScale, int unitType = 0, bool ownSide = true);
    // The equipment holders, while there are.
    engine::GameObject* FirstModel() const { return m_firstModel.get(); }
    engine::GameObject* SecondModel() const { return m_secondModel.get(); }

    // The first descendant (depth first, children in order, t itself first) with the name.
    static engine::Transform* FindDeepChild(engine::Transform* t, std::string_view name);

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
    float RunTickPeriod() const { return m_runTickPeriod; }
    void SetRunTickPeriod(float seconds) { m_runTickPeriod = seconds; }
    // The animator's speed parameter as last set: 0 standing, up to 0.5 walking, up to 1 running.
    float SpeedBlend() const { return m_speedBlend; }
    bool FirstHoldOn() const { return m_firstHoldOn; }
    bool SecondHoldOn() const { return m_secondHoldOn; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Animator* GetAnimator() const;
    bool HasParameter(int id, engine::AnimatorControllerParameterType type) const;
    bool HasState(int id) const;
    void SetAnimatorFloat(int id, float value);
    void SetAnimatorBool(int id, bool value);
    // Resets and sets the trigger.
    void FireTrigger(int id);
    void EndAction();
    // The longest clip named as a defeat; nothing without an animator or such a clip.
    std::optional<float> LongestDefeatClip() const;
    void SetFirstHold(bool on);
    void SetSecondHold(bool on);
    // A held state: its prop instance shown or hidden, its animator bool set.
    void SetHold(engine::GameObject* prop, int parameter, bool& state, bool on);
    void ClearHolds();
    // The command is over: announced when asked, the holds end unless it was one, and the
    // character stands idle where it is.
    void Complete();
    // Yaw only, from the look rotation of the direction (the identity for none).
    engine::Quaternion LookYaw(engine::Vector3 direction) const;
    float HorizontalDistance(engine::Vector3 a, engine::Vector3 b) const;
    engine::GameObject* MakeEquipmentModel(engine::GameObject& prefab, engine::Transform& root, engine::Transform& bone,
        bool secondSide, engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale, int unitType,
        bool ownSide);

    engine::Ref<engine::Animator> m_animator;
    engine::Vector3 m_target;
    engine::Ref<engine::GameObject> m_firstModel;
    engine::Ref<engine::GameObject> m_secondModel;
    engine::Ref<engine::Transform> m_equipmentRoot;
    int m_speedParam;
    int m_arriveTrigger;
    int m_firstHoldParam;
    int m_secondHoldParam;
    int m_actionParam;
    int m_actionState;
    int m_actionTrigger;
    int m_defeatTrigger;
    int m_defeatState;
    // The nameplate lives outside the model: a copy of the model makes its own.
    engine::Transient<engine::Ref<Nameplate>> m_nameplate;
    bool m_hiddenUntilMoved = false;
    float m_runTimer = 0.0f;
    float m_runTickPeriod = 15.0f;
    float m_speedBlend = 0.0f;
    float m_actionEndTime = -1.0f;
    bool m_notifyOnFinish = false;
    CharacterCommand m_command = CharacterCommand::Idle;
    bool m_running = false;
    bool m_snapToGround = true;
    std::string m_id;
    float m_extraRange = 0.0f;
    std::string m_displayName;
    bool m_firstHoldOn = false;
    bool m_secondHoldOn = false;
};

} // namespace world
