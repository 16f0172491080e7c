/*
 * Carries out one command at a time for a character: Update moves it towards the target, turns it,
 * drives the animator's speed blend and, on arrival, performs the command's effect and reports the
 * finish. SetCommand starts a command and Stop returns the view to idle; arrival passes through
 * Complete, which calls Stop before raising the event. Timed actions, defeat, held props, the
 * nameplate and hand equipment sit beside this loop. Animator parameters are set after a check
 * that the controller has them, so controllers may lack some.
 */
#include "world/CharacterView.h"

#include "world/BoneFollower.h"
#include "world/GroundProbe.h"
#include "world/ICharacterBlocker.h"
#include "world/Nameplate.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldLayerUtility.h"

#include "foundation/FrameTimer.h"

#include "engine/content/Resources.h"
#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace world {

namespace {

using engine::AnimatorControllerParameterType;
using engine::Quaternion;
using engine::Vector3;

// Directions shorter than this count as none.
constexpr float NoDirection = 1e-5f;
// The smallest squared length a look rotation is made from.
constexpr float LookThreshold = 9.9999994e-11f;
// FaceTowards ignores points nearer than 0.01 horizontally.
constexpr float FaceThreshold = 0.0001f;
// How fast the speed blend falls while standing, per second.
constexpr float BlendDecay = 1.5f;
// The blend runs from 0 at rest through this value for walking to RunBlend for running.
constexpr float WalkBlend = 0.5f;
constexpr float RunBlend = 1.0f;
// How far a blocker pushes the character away.
constexpr float PushDistance = 2.0f;

// Unit direction between two points, or zero when they practically coincide; LookYaw accepts the
// zero.
Vector3 Direction(Vector3 from, Vector3 to)
{
    const Vector3 difference = to - from;
    return difference.magnitude() > NoDirection ? difference.normalized() : Vector3::zero();
}

bool ContainsIgnoringCase(std::string_view text, std::string_view word)
{
    return engine::AsciiLower(text).find(engine::AsciiLower(word)) != std::string::npos;
}

bool IsHold(CharacterCommand command)
{
    return command == CharacterCommand::HoldFirst || command == CharacterCommand::HoldSecond;
}

// An instance of the prop prefab on the bone, hidden until its held state shows it.
engine::GameObject* PlaceProp(const engine::GameObject& prefab, engine::Transform& bone)
{
    engine::GameObject& prop = engine::GameObject::Instantiate(prefab, &bone);
    prop.SetActive(false);
    prop.transform().SetLocalPosition(Vector3::zero());
    prop.transform().SetLocalRotation(Quaternion::identity());
    return &prop;
}

} // namespace

// Members are initialised in declaration order, so m_actionParam and m_defeatTrigger must be
// declared before the state hashes copied from them.
CharacterView::CharacterView()
    : m_speedParam(engine::Animator::StringToHash(TextConstants::SpeedParam))
    , m_arriveTrigger(engine::Animator::StringToHash(TextConstants::ArriveTrigger))
    , m_firstHoldParam(engine::Animator::StringToHash(TextConstants::FirstHoldParam))
    , m_secondHoldParam(engine::Animator::StringToHash(TextConstants::SecondHoldParam))
    , m_actionParam(engine::Animator::StringToHash(TextConstants::ActionParam))
    , m_actionState(m_actionParam)
    , m_actionTrigger(engine::Animator::StringToHash(TextConstants::ActionTrigger))
    , m_defeatTrigger(engine::Animator::StringToHash(TextConstants::DefeatParam))
    , m_defeatState(m_defeatTrigger)
{
}

// Swaps the prop prefabs for instances of them. Without a first attach point the fields go on
// naming the prefabs, which is why SetHold and AttachEquipment test isPrefab before they switch a
// prop on or off.
void CharacterView::Start()
{
    m_animator = GetComponent<engine::Animator>();
    if (!firstAttachPoint)
        return;
    // Both props hang on the first attach point.
    if (firstProp)
        firstProp = PlaceProp(*firstProp, *firstAttachPoint);
    if (secondProp)
        secondProp = PlaceProp(*secondProp, *firstAttachPoint);
}

void CharacterView::Update()
{
    const float dt = foundation::FrameTimer::DeltaTime();
    // An end time of 0 or less means that no timed action is running. Unscaled time lets the
    // action end even while game time is slowed or halted.
    if (m_actionEndTime > 0.0f && engine::Time::unscaledTime() >= m_actionEndTime)
        EndAction();

    if (m_command != CharacterCommand::Idle) {
        const Vector3 position = transform().position();
        const bool walk = m_command == CharacterCommand::Walk;
        // A walk ignores height, so uneven ground cannot keep it from arriving. The other commands
        // measure in three dimensions and stop within reach: with actDistance 2 and an extra range
        // of 3, as soon as the target is nearer than 5.
        const float distance = walk ? HorizontalDistance(position, m_target) : Vector3::Distance(position, m_target);
        const bool arrived = walk ? distance < stopDistance : distance < m_extraRange + actDistance;
        if (arrived) {
            switch (m_command) {
            case CharacterCommand::Act: {
                // Face the target at once, not over the next frames.
                const Vector3 angles = transform().eulerAngles();
                // The yaw alone is replaced; pitch and roll stay as they were.
                transform().SetEulerAngles({ angles.x, LookYaw(Direction(position, m_target)).eulerAngles().y, angles.z });
                m_hiddenUntilMoved = false;
                FireTrigger(m_arriveTrigger);
                break;
            }
            // The hold is switched on while the command is still a hold, so the Stop inside
            // Complete leaves it on.
            case CharacterCommand::HoldFirst:
                SetFirstHold(true);
                break;
            case CharacterCommand::HoldSecond:
                SetSecondHold(true);
                break;
            default:
                break;
            }
            Complete();
        }
    }

    // Standing (also right after a completion): the speed blend falls back to rest. Standing
    // characters neither turn nor count running time.
    if (m_command == CharacterCommand::Idle) {
        if (m_speedBlend > 0.0f) {
            // The cap comes first: a runner that stops falls from 1 to below 0.5 in a single
            // frame, then needs about a third of a second to reach 0.
            m_speedBlend = std::max(std::min(m_speedBlend, WalkBlend) - dt * BlendDecay, 0.0f);
            SetAnimatorFloat(m_speedParam, m_speedBlend);
        }
        return;
    }

    const float speed = m_running ? runSpeed : walkSpeed;
    if (m_running) {
        // A run begins at the walk blend at least and climbs by 1 per second, so full running is
        // reached after half a second.
        m_speedBlend = std::max(m_speedBlend, WalkBlend);
        if (m_speedBlend < RunBlend)
            m_speedBlend += dt;
        m_speedBlend = std::min(m_speedBlend, RunBlend);
    } else {
        if (m_speedBlend < WalkBlend)
            m_speedBlend += dt;
        // A change from running to walking cuts the blend to 0.5 at once, while a walk from rest
        // takes half a second to get there.
        m_speedBlend = std::min(m_speedBlend, WalkBlend);
    }
    m_hiddenUntilMoved = false;
    SetAnimatorFloat(m_speedParam, m_speedBlend);

    // MoveTowards stops at the target, so a long frame cannot carry the character past it.
    Vector3 next = Vector3::MoveTowards(transform().position(), m_target, speed * dt);
    if (m_snapToGround)
        GroundProbe::SnapToGround(next);
    transform().SetPosition(next);

    const Quaternion look = LookYaw(Direction(next, m_target));
    // Turns by a share of what remains: with turnSpeed 5 and a frame of 0.02 s, a tenth of the
    // angle, so the turn slows towards its end.
    const Quaternion turned = Quaternion::Lerp(transform().rotation(), look, dt * turnSpeed);
    const Vector3 angles = transform().eulerAngles();
    transform().SetEulerAngles({ angles.x, turned.eulerAngles().y, angles.z });

    if (m_running) {
        m_runTimer += dt;
        // The remainder is dropped: with a period of 1 and frames of 0.3 the tick comes at 1.2 and
        // counting restarts from 0. Stop does not reset the timer, so several short runs add up to
        // one tick.
        if (m_runTimer >= m_runTickPeriod) {
            m_runTimer = 0.0f;
            RunTick.Raise();
        }
    }
}

void CharacterView::Complete()
{
    // Copied first, because Stop resets all three.
    const CharacterCommand kind = m_command;
    const Vector3 target = m_target;
    const bool notify = m_notifyOnFinish;
    Stop();
    // Raised once the view stands idle, so that a handler may give the next command at once.
    if (notify)
        CommandFinished.Raise(kind, target);
}

void CharacterView::OnDestroy()
{
    // SetIdentity creates the nameplate without a parent, so it is destroyed explicitly here.
    if (m_nameplate.value)
        engine::Object::Destroy(&m_nameplate.value->gameObject());
}

// Reports where a blocker pushes the character without moving it; listeners of PushedAway decide
// what follows. With the blocker at x 1 and the character at x 3, the point is x 5. If both stand
// on the same spot, it is the character's own position.
void CharacterView::OnTriggerEnter(engine::Collider& other)
{
    if (!other.gameObject().GetComponent<ICharacterBlocker>())
        return;
    const Vector3 position = transform().position();
    Vector3 point = position + Direction(other.transform().position(), position) * PushDistance;
    if (m_snapToGround)
        GroundProbe::SnapToGround(point);
    PushedAway.Raise(point);
}

// Replaces a command still under way without raising CommandFinished for it. Held props stay as
// they are until a Stop clears them.
void CharacterView::SetCommand(Vector3 target, CharacterCommand kind, bool notify)
{
    // Other commands keep the target's own height, since their arrival test includes it.
    if (kind == CharacterCommand::Walk && m_snapToGround)
        GroundProbe::SnapToGround(target);
    m_target = target;
    // Stop clears the extra range too, so a range meant for a command has to be set after the
    // command.
    m_extraRange = 0.0f;
    m_notifyOnFinish = notify;
    m_command = kind;
}

void CharacterView::Stop()
{
    // Stopping a hold command leaves the held props alone, as arrival has just switched one on. In
    // any other state, idle included, a stop puts both away.
    if (!IsHold(m_command))
        ClearHolds();
    m_target = transform().position();
    m_extraRange = 0.0f;
    m_command = CharacterCommand::Idle;
    m_notifyOnFinish = true;
}

// Moves the character without touching its command, so a walk under way continues from the new
// place.
void CharacterView::PlaceAt(Vector3 position)
{
    if (m_snapToGround)
        GroundProbe::SnapToGround(position);
    transform().SetPosition(position);
}

void CharacterView::FaceTowards(Vector3 point)
{
    const Vector3 position = transform().position();
    // Height is left out, so a point above or below does not tilt the character.
    const Vector3 flat(point.x - position.x, 0.0f, point.z - position.z);
    if (flat.x * flat.x + flat.z * flat.z < FaceThreshold)
        return;
    const Vector3 angles = transform().eulerAngles();
    transform().SetEulerAngles({ angles.x, Quaternion::LookRotation(flat.normalized()).eulerAngles().y, angles.z });
}

// Turns to the target and plays the action in the first form the controller offers: a bool
// parameter, a separate trigger, or a trigger under the bool's name. A walk is stopped on request;
// other commands go on.
void CharacterView::PlayActionTowards(Vector3 target, bool stopWalking)
{
    FaceTowards(target);
    if (stopWalking && m_command == CharacterCommand::Walk)
        Stop();
    engine::Animator* animator = GetAnimator();
    if (!animator)
        return;
    if (HasParameter(m_actionParam, AnimatorControllerParameterType::Bool)) {
        // Dropping the bool and replaying the state from its beginning makes an action called
        // during another start afresh.
        animator->SetBool(m_actionParam, false);
        if (HasState(m_actionState))
            animator->Play(m_actionState, 0, 0.0f);
        animator->SetBool(m_actionParam, true);
        // The bool would stay set by itself; Update clears it through EndAction at this time. The
        // trigger forms need no end time.
        m_actionEndTime = engine::Time::unscaledTime() + ActionSeconds;
    } else if (HasParameter(m_actionTrigger, AnimatorControllerParameterType::Trigger)) {
        FireTrigger(m_actionTrigger);
    } else if (HasParameter(m_actionParam, AnimatorControllerParameterType::Trigger)) {
        FireTrigger(m_actionParam);
    }
}

// Starts the defeat animation and returns its length in seconds, or 0 when there is no animator or
// neither a trigger nor a state to play. The length is that of normal speed, whatever speed is
// passed. Collider and nameplate are switched off even when nothing plays.
float CharacterView::PlayDefeat(float speed)
{
    // Clears the action bool first, so that no timed action is left for Update to end during the
    // defeat.
    EndAction();
    // A defeated character stops whatever took it somewhere.
    if (m_command != CharacterCommand::Idle)
        Stop();
    if (auto* capsule = GetComponent<engine::CapsuleCollider>())
        capsule->SetEnabled(false);
    SetNameplateVisible(false);
    engine::Animator* animator = GetAnimator();
    if (!animator)
        return 0.0f;
    // The clip's own length: the trigger's stand-in length of DefeatClipLength is not a clip.
    const std::optional<float> length = LongestDefeatClip();
    const bool trigger = HasParameter(m_defeatTrigger, AnimatorControllerParameterType::Trigger);
    const bool state = HasState(m_defeatState);
    if (!trigger && !state)
        return 0.0f;
    // The floor keeps a speed of 0 or less from freezing the animation or running it backwards.
    animator->SetSpeed(std::max(0.01f, speed));
    if (trigger)
        FireTrigger(m_defeatTrigger);
    else
        animator->Play(m_defeatState, 0, 0.0f);
    // A matching clip of length 0 takes the fallback, just as a missing clip does.
    return length.value_or(0.0f) > 0.0f ? *length : DefeatFallbackSeconds;
}

// Unlike PlayDefeat this starts nothing. Without a matching clip it gives a fixed length if the
// trigger exists, otherwise 0.
float CharacterView::DefeatClipLength() const
{
    if (const std::optional<float> clip = LongestDefeatClip())
        return *clip;
    return HasParameter(m_defeatTrigger, AnimatorControllerParameterType::Trigger) ? DefeatTriggerSeconds : 0.0f;
}

// The longest clip whose name contains one of the defeat words, in any letter case. An empty
// result means no clip matched, which differs from a matched clip of length 0.
std::optional<float> CharacterView::LongestDefeatClip() const
{
    engine::Animator* animator = GetAnimator();
    if (!animator || !animator->runtimeAnimatorController())
        return std::nullopt;
    constexpr std::array<std::string_view, 3> words { TextConstants::DefeatClipWord1, TextConstants::DefeatClipWord2,
        TextConstants::DefeatClipWord3 };
    bool matched = false;
    float longest = 0.0f;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) {
        if (!clip)
            continue;
        const bool defeat = std::any_of(
            words.begin(), words.end(), [&](std::string_view word) { return ContainsIgnoringCase(clip->name(), word); });
        if (defeat) {
            matched = true;
            longest = std::max(longest, clip->length());
        }
    }
    if (!matched)
        return std::nullopt;
    return longest;
}

// Stores the names and renames the object after the id. On request it also builds a nameplate,
// which starts hidden until SetNameplateVisible shows it.
void CharacterView::SetIdentity(std::string_view displayName, std::string_view id, bool withNameplate)
{
    m_id = id;
    m_displayName = displayName;
    gameObject().SetName(std::string(TextConstants::CharacterNamePrefix) + m_id);
    if (!withNameplate)
        return;
    const engine::GameObject* prefab = engine::Resources::LoadPrefab(TextConstants::NameplatePrefabPath);
    if (!prefab)
        return;
    engine::GameObject& instance = engine::GameObject::Instantiate(*prefab);
    WorldLayerUtility::SetLayerRecursive(instance, WorldLayerUtility::CharacterLayer);
    auto* nameplate = instance.GetComponent<Nameplate>();
    if (!nameplate)
        nameplate = &instance.AddComponent<Nameplate>();
    // The old nameplate goes only after the new one exists, so a prefab that fails to load leaves
    // the old one in place.
    if (m_nameplate.value)
        engine::Object::Destroy(&m_nameplate.value->gameObject());
    m_nameplate.value = nameplate;
    nameplate->Init(*this, nameplateFacing.get(), displayName);
    instance.SetActive(false);
}

void CharacterView::SetNameplateVisible(bool visible)
{
    if (m_nameplate.value)
        m_nameplate.value->gameObject().SetActive(visible);
}

Nameplate* CharacterView::GetNameplate() const { return m_nameplate.value.get(); }

// True when AttachEquipment would find a place for at least one hand; it looks at the same attach
// points and bone names.
bool CharacterView::HasHandBones() const
{
    return firstAttachPoint || FindDeepChild(&transform(), TextConstants::FirstHandBone) || secondAttachPoint
        || FindDeepChild(&transform(), TextConstants::SecondHandBone);
}

// Replaces the equipment of both hands. The old models are removed first, so a null prefab just
// clears them; a hand with neither attach point nor bone gets no model. The character's own props
// are hidden in either case.
void CharacterView::AttachEquipment(engine::GameObject* prefab, Vector3 firstPosition, Quaternion firstRotation,
    Vector3 firstScale, Vector3 secondPosition, Quaternion secondRotation, Vector3 secondScale, int unitType,
    bool ownSide)
{
    for (engine::Ref<engine::GameObject>* model : { &m_firstModel, &m_secondModel }) {
        if (*model)
            engine::Object::Destroy(model->get());
        *model = nullptr;
    }
    // The models still count as children until the end of the frame: the root goes only when it
    // held nothing else.
    if (m_equipmentRoot && m_equipmentRoot->childCount() == 0) {
        engine::Object::Destroy(&m_equipmentRoot->gameObject());
        m_equipmentRoot = nullptr;
    }
    if (prefab) {
        engine::Transform* root = m_equipmentRoot.get();
        // A root that already exists under this name is reused, so repeated calls do not pile up
        // roots.
        if (!root)
            root = transform().Find(TextConstants::EquipmentRootName);
        if (!root) {
            engine::GameObject& made = engine::GameObject::Create(std::string(TextConstants::EquipmentRootName));
            made.transform().SetParent(&transform(), false);
            made.transform().SetLocalPosition(Vector3::zero());
            made.transform().SetLocalRotation(Quaternion::identity());
            made.transform().SetLocalScale(Vector3::one());
            root = &made.transform();
        }
        m_equipmentRoot = root;
        // An assigned attach point takes precedence over the search by bone name.
        engine::Transform* first = firstAttachPoint ? firstAttachPoint.get()
                                                    : FindDeepChild(&transform(), TextConstants::FirstHandBone);
        if (first) {
            m_firstModel = MakeEquipmentModel(
                *prefab, *root, *first, false, firstPosition, firstRotation, firstScale, unitType, ownSide);
        }
        engine::Transform* second = secondAttachPoint ? secondAttachPoint.get()
                                                      : FindDeepChild(&transform(), TextConstants::SecondHandBone);
        if (second) {
            m_secondModel = MakeEquipmentModel(
                *prefab, *root, *second, true, secondPosition, secondRotation, secondScale, unitType, ownSide);
        }
    }
    for (const engine::Ref<engine::GameObject>& prop : { firstProp, secondProp }) {
        // Only the instances made at start are the character's own; a prefab stays as it is.
        if (prop && !prop->isPrefab())
            prop->SetActive(false);
    }
}

// Builds two levels: a holder that follows the bone and, under it, the model with its fixed scale.
// BoneFollower overwrites the holder's pose in each late update, so the hand offsets must go on a
// node below it.
engine::GameObject* CharacterView::MakeEquipmentModel(engine::GameObject& prefab, engine::Transform& root,
    engine::Transform& bone, bool secondSide, Vector3 position, Quaternion rotation, Vector3 scale, int unitType,
    bool ownSide)
{
    const std::string_view suffix = secondSide ? TextConstants::NameMarker : TextConstants::FirstSideSuffix;
    engine::GameObject& holder
        = engine::GameObject::Create(std::string(TextConstants::EquipmentModelPrefix) + std::string(suffix));
    holder.transform().SetParent(&root, false);
    auto& follower = holder.AddComponent<BoneFollower>();
    follower.Init(&bone, unitType, ownSide ? 1 : 0, secondSide);
    engine::GameObject& model = engine::GameObject::Instantiate(prefab, &holder.transform());
    model.SetName(prefab.name() + std::string(TextConstants::EquipmentNameSeparator) + std::string(suffix));
    model.SetActive(true);
    model.transform().SetLocalPosition(Vector3::zero());
    model.transform().SetLocalRotation(Quaternion::identity());
    model.transform().SetLocalScale(EquipmentModelScale);
    // The offsets go to the grip node, under its first or alternative name; a model without one
    // takes them on its own root, where they replace the pose and scale set above.
    engine::Transform* node = FindDeepChild(&model.transform(), TextConstants::GripName);
    if (!node)
        node = FindDeepChild(&model.transform(), TextConstants::GripNameAlt);
    if (!node)
        node = &model.transform();
    node->SetLocalPosition(position);
    node->SetLocalRotation(rotation);
    node->SetLocalScale(scale);
    follower.SnapToTarget();
    return &holder;
}

// Depth-first search that includes the starting transform, so of several nodes with the name the
// first in child order is returned. An empty name finds nothing.
engine::Transform* CharacterView::FindDeepChild(engine::Transform* t, std::string_view name)
{
    if (!t || name.empty())
        return nullptr;
    if (t->gameObject().name() == name)
        return t;
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        if (engine::Transform* found = FindDeepChild(&t->GetChild(i), name))
            return found;
    }
    return nullptr;
}

// Looks the component up until Start has stored it, so animator calls also work before then.
engine::Animator* CharacterView::GetAnimator() const { return m_animator ? m_animator.get() : GetComponent<engine::Animator>(); }

// Name and type must both match; PlayActionTowards relies on this to tell a bool from a trigger of
// the same name.
bool CharacterView::HasParameter(int id, AnimatorControllerParameterType type) const
{
    const engine::Animator* animator = GetAnimator();
    if (!animator)
        return false;
    const auto& parameters = animator->parameters();
    return std::any_of(parameters.begin(), parameters.end(),
        [&](const engine::AnimatorControllerParameter& p) { return p.nameHash == id && p.type == type; });
}

// Looks at layer 0 alone, the layer on which the action and defeat states are played.
bool CharacterView::HasState(int id) const
{
    const engine::Animator* animator = GetAnimator();
    return animator && animator->layerCount() > 0 && animator->HasState(0, id);
}

void CharacterView::SetAnimatorFloat(int id, float value)
{
    if (HasParameter(id, AnimatorControllerParameterType::Float))
        GetAnimator()->SetFloat(id, value);
}

void CharacterView::SetAnimatorBool(int id, bool value)
{
    if (HasParameter(id, AnimatorControllerParameterType::Bool))
        GetAnimator()->SetBool(id, value);
}

void CharacterView::FireTrigger(int id)
{
    if (!HasParameter(id, AnimatorControllerParameterType::Trigger))
        return;
    // Clears a request still waiting from an earlier call before setting the new one.
    GetAnimator()->ResetTrigger(id);
    GetAnimator()->SetTrigger(id);
}

void CharacterView::EndAction()
{
    // A negative time keeps Update from ending the same action again.
    m_actionEndTime = -1.0f;
    SetAnimatorBool(m_actionParam, false);
}

void CharacterView::SetFirstHold(bool on) { SetHold(firstProp.get(), m_firstHoldParam, m_firstHoldOn, on); }

void CharacterView::SetSecondHold(bool on) { SetHold(secondProp.get(), m_secondHoldParam, m_secondHoldOn, on); }

// Shared by both holds. The flag and the animator bool change even when there is no prop instance,
// so a character without props still takes the pose.
void CharacterView::SetHold(engine::GameObject* prop, int parameter, bool& state, bool on)
{
    if (prop && !prop->isPrefab())
        prop->SetActive(on);
    state = on;
    m_hiddenUntilMoved = false;
    SetAnimatorBool(parameter, on);
}

void CharacterView::ClearHolds()
{
    SetFirstHold(false);
    SetSecondHold(false);
}

// Gives identity for a direction too short to define a facing. Other directions may still contain
// pitch, so callers take just the yaw from the result.
Quaternion CharacterView::LookYaw(Vector3 direction) const
{
    return direction.sqrMagnitude() >= LookThreshold ? Quaternion::LookRotation(direction, Vector3::up())
                                                     : Quaternion::identity();
}

// Distance on the ground plane: from (0, 0, 0) to (3, 7, 4) it is 5.
float CharacterView::HorizontalDistance(Vector3 a, Vector3 b) const
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace world
