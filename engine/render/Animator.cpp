/*
 * Plays a controller's states layer by layer: each update advances the playback clocks, completes
 * fades, picks transitions from the parameter values and finally delivers the clip events that
 * were passed. The controller holds the shared description, while the parameter values and
 * playbacks of this animator live in its runtime data, matched to the controller by index. Sync
 * brings that data in line with the controller and has to run before the runtime is indexed.
 * Explicit plays and automatic transitions both end in StartFade, which either switches at once or
 * sets up a second playback to fade to.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/AnimationClip.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// Seconds assumed for a state without a living clip of positive length. It keeps the divisions by
// length in Info and Advance away from zero.
constexpr float kEmptyStateLength = 1.0f;
// A huge step over a very short looping clip fires the events of this many passes at most.
constexpr double kMaxPassesPerStep = 64.0;

const char* TypeName(Type type)
{
    switch (type) {
    case Type::Float:
        return "float";
    case Type::Int:
        return "int";
    case Type::Bool:
        return "bool";
    case Type::Trigger:
        return "trigger";
    }
    return "?";
}

std::string HashLabel(int hash) { return "with hash " + std::to_string(hash); }

std::string NameLabel(std::string_view name) { return "'" + std::string(name) + "'"; }

} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const int hash = Animator::StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

Animator::Animator() = default;

Animator::~Animator() = default;

// A bitwise CRC-32 of the name's bytes, returned as a signed int. The result must equal the hashes
// stored for parameters and states, so both sides have to use the same function.
int Animator::StringToHash(std::string_view name)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : name) {
        // Going through an unsigned byte stops characters above 127 from sign-extending into the
        // upper bits where char is signed.
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return std::bit_cast<std::int32_t>(~crc);
}

// A destroyed controller counts as none, even while the shared pointer still holds it. Helpers
// that dereference the result directly, such as StateLength, Info and Advance, need a caller that
// has already checked it.
const RuntimeAnimatorController* Animator::Controller() const
{
    return m_controller && m_controller->IsAlive() ? m_controller.get() : nullptr;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller)
{
    m_controller = std::move(controller);
    Rebind();
}

// Drops the parameter values and playbacks, so Sync refills them with defaults and starts each
// layer in its default state. Without a controller both stay empty.
void Animator::Rebind()
{
    m_runtime->values.clear();
    m_runtime->layers.clear();
    Sync();
}

// Only fills in what is missing, so repeated calls keep current values and playbacks: with two
// stored values and three parameters, just the third default is appended. It is const because
// getters call it too; it writes through the runtime pointer.
void Animator::Sync() const
{
    const RuntimeAnimatorController* controller = Controller();
    if (!controller)
        return;
    const auto& parameters = controller->parameters();
    for (size_t i = m_runtime->values.size(); i < parameters.size(); ++i) {
        Value value;
        value.f = parameters[i].defaultFloat;
        value.i = parameters[i].defaultInt;
        // Triggers share the bool field but start unset, whatever their default says.
        value.b = parameters[i].type == Type::Bool && parameters[i].defaultBool;
        m_runtime->values.push_back(value);
    }
    const auto& layers = controller->layers();
    m_runtime->layers.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        // A negative state marks a layer that has not started yet. A layer without states stays
        // that way and is passed over by Update.
        if (m_runtime->layers[i].current.state < 0 && !layers[i].states.empty())
            m_runtime->layers[i].current = Playback {layers[i].defaultState, 0.0, true};
    }
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const
{
    static const std::vector<AnimatorControllerParameter> none;
    const RuntimeAnimatorController* controller = Controller();
    return controller ? controller->parameters() : none;
}

// The common end of both lookups: turns a missing or wrongly typed parameter into a warning and
// -1.
int Animator::CheckParameter(int index, const std::string& label, Type type, const char* operation) const
{
    if (index < 0) {
        Debug::LogWarning("Animator '" + gameObject().name() + "'." + operation + ": no parameter " + label);
        return -1;
    }
    const Type actual = parameters()[static_cast<size_t>(index)].type;
    if (actual != type) {
        Debug::LogWarning("Animator '" + gameObject().name() + "'." + operation + ": parameter " + label + " is a "
            + TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    // The controller may have more parameters than there are stored values; syncing here makes the
    // returned index valid for the value array.
    Sync();
    return index;
}

int Animator::FindParameter(std::string_view name, Type type, const char* operation) const
{
    const RuntimeAnimatorController* controller = Controller();
    return CheckParameter(controller ? controller->FindParameter(name) : -1, NameLabel(name), type, operation);
}

int Animator::FindParameter(int id, Type type, const char* operation) const
{
    const auto& all = parameters();
    int index = -1;
    for (size_t i = 0; i < all.size() && index < 0; ++i) {
        if (all[i].nameHash == id)
            index = static_cast<int>(i);
    }
    return CheckParameter(index, HashLabel(id), type, operation);
}

// The key's type, name or hash, selects the FindParameter overload, and the member pointer selects
// which field of the value to write. A failed lookup changes nothing.
template<typename Key, typename T>
void Animator::Store(Key key, Type type, const char* operation, T Value::*field, T value)
{
    if (const int index = FindParameter(key, type, operation); index >= 0)
        m_runtime->values[static_cast<size_t>(index)].*field = value;
}

template<typename Key, typename T>
T Animator::Load(Key key, Type type, const char* operation, T Value::*field) const
{
    const int index = FindParameter(key, type, operation);
    // A failed lookup reads as zero or false, after the warning has been logged.
    return index >= 0 ? m_runtime->values[static_cast<size_t>(index)].*field : T {};
}

void Animator::SetFloat(std::string_view name, float value) { Store(name, Type::Float, "SetFloat", &Value::f, value); }
float Animator::GetFloat(std::string_view name) const { return Load(name, Type::Float, "GetFloat", &Value::f); }
void Animator::SetInteger(std::string_view name, int value) { Store(name, Type::Int, "SetInteger", &Value::i, value); }
int Animator::GetInteger(std::string_view name) const { return Load(name, Type::Int, "GetInteger", &Value::i); }
void Animator::SetBool(std::string_view name, bool value) { Store(name, Type::Bool, "SetBool", &Value::b, value); }
bool Animator::GetBool(std::string_view name) const { return Load(name, Type::Bool, "GetBool", &Value::b); }
// Stays set over any number of updates until a transition that tests it is taken or ResetTrigger
// clears it.
void Animator::SetTrigger(std::string_view name) { Store(name, Type::Trigger, "SetTrigger", &Value::b, true); }
void Animator::ResetTrigger(std::string_view name) { Store(name, Type::Trigger, "ResetTrigger", &Value::b, false); }

void Animator::SetFloat(int id, float value) { Store(id, Type::Float, "SetFloat", &Value::f, value); }
float Animator::GetFloat(int id) const { return Load(id, Type::Float, "GetFloat", &Value::f); }
void Animator::SetInteger(int id, int value) { Store(id, Type::Int, "SetInteger", &Value::i, value); }
int Animator::GetInteger(int id) const { return Load(id, Type::Int, "GetInteger", &Value::i); }
void Animator::SetBool(int id, bool value) { Store(id, Type::Bool, "SetBool", &Value::b, value); }
bool Animator::GetBool(int id) const { return Load(id, Type::Bool, "GetBool", &Value::b); }
void Animator::SetTrigger(int id) { Store(id, Type::Trigger, "SetTrigger", &Value::b, true); }
void Animator::ResetTrigger(int id) { Store(id, Type::Trigger, "ResetTrigger", &Value::b, false); }

// Without a controller the layer count is 0 and each index is refused, so a true result also means
// Controller() is not null.
bool Animator::ValidLayer(int layer, const char* operation) const
{
    if (layer >= 0 && layer < layerCount())
        return true;
    Debug::LogWarning("Animator '" + gameObject().name() + "'." + operation + ": layer " + std::to_string(layer)
        + " does not exist");
    return false;
}

int Animator::layerCount() const
{
    const RuntimeAnimatorController* controller = Controller();
    return controller ? static_cast<int>(controller->layers().size()) : 0;
}

std::string Animator::GetLayerName(int layer) const
{
    if (!ValidLayer(layer, "GetLayerName"))
        return {};
    return Controller()->layers()[static_cast<size_t>(layer)].name;
}

bool Animator::HasState(int layer, int stateId) const
{
    const RuntimeAnimatorController* controller = Controller();
    return controller && controller->FindState(layer, stateId) >= 0;
}

// Resolves a state hash to a layer and a state index. Layer is both input and output: -1 searches
// from layer 0 upwards and is replaced by the first layer that has the state. On success the
// runtime is synced, so callers can index its layers straight away.
bool Animator::FindTarget(int hash, const std::string& label, int& layer, int& state, const char* operation) const
{
    const RuntimeAnimatorController* controller = Controller();
    if (!controller) {
        Debug::LogWarning("Animator '" + gameObject().name() + "'." + operation + ": no controller");
        return false;
    }
    if (layer != -1 && !ValidLayer(layer, operation))
        return false;
    const int first = layer == -1 ? 0 : layer;
    const int last = layer == -1 ? layerCount() - 1 : layer;
    for (int candidate = first; candidate <= last; ++candidate) {
        state = controller->FindState(candidate, hash);
        if (state >= 0) {
            layer = candidate;
            Sync();
            return true;
        }
    }
    Debug::LogWarning("Animator '" + gameObject().name() + "'." + operation + ": no state " + label);
    return false;
}

float Animator::StateLength(int layer, int state) const
{
    const auto& clip = Controller()->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].clip;
    return clip && clip->IsAlive() && clip->length() > 0.0f ? clip->length() : kEmptyStateLength;
}

void Animator::StartFade(int layer, int state, float seconds, float normalizedTimeOffset)
{
    LayerRuntime& runtime = m_runtime->layers[static_cast<size_t>(layer)];
    // The offset is a fraction of the target's length, while playback runs in seconds: 0.5 on a 2
    // second clip starts at 1.0. The target is marked fresh so that an event exactly at its start
    // time still fires.
    const Playback target {state, static_cast<double>(normalizedTimeOffset) * StateLength(layer, state), true};
    // Written as a negation so that a NaN duration also switches at once. The switch cancels a
    // fade in progress.
    if (!(seconds > 0.0f)) {
        runtime.current = target;
        runtime.next.reset();
        return;
    }
    // A fade started during another replaces its target and restarts the fade clock; the current
    // state keeps playing as the source.
    runtime.next = target;
    runtime.fadeDuration = seconds;
    runtime.fadeElapsed = 0.0f;
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    int state = -1;
    // A zero-length fade switches immediately, so the new state is visible before the next update.
    // Playing the state that is already current restarts it.
    if (FindTarget(stateNameHash, HashLabel(stateNameHash), layer, state, "Play"))
        StartFade(layer, state, 0.0f, normalizedTime);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    int state = -1;
    if (FindTarget(StringToHash(stateName), NameLabel(stateName), layer, state, "Play"))
        StartFade(layer, state, 0.0f, normalizedTime);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float seconds, int layer, float normalizedTimeOffset)
{
    int state = -1;
    if (FindTarget(stateNameHash, HashLabel(stateNameHash), layer, state, "CrossFade"))
        StartFade(layer, state, seconds, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTimeOffset)
{
    int state = -1;
    if (FindTarget(StringToHash(stateName), NameLabel(stateName), layer, state, "CrossFade"))
        StartFade(layer, state, seconds, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset)
{
    int state = -1;
    if (!FindTarget(stateNameHash, HashLabel(stateNameHash), layer, state, "CrossFade"))
        return;
    const Playback& current = m_runtime->layers[static_cast<size_t>(layer)].current;
    // The duration is a fraction of the current state's length: 0.25 of a 2 second state fades for
    // 0.5 seconds. During a fade this still measures the state being left, not the one coming in.
    const float currentLength = current.state >= 0 ? StateLength(layer, current.state) : 0.0f;
    StartFade(layer, state, normalizedTransitionDuration * currentLength, normalizedTimeOffset);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer, float normalizedTimeOffset)
{
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

AnimatorStateInfo Animator::Info(int layer, const Playback& playback) const
{
    AnimatorStateInfo info;
    if (playback.state < 0)
        return info;
    const AnimatorState& state = Controller()->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(playback.state)];
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.nameHash;
    info.length = StateLength(layer, playback.state);
    // Not wrapped or clamped: 5 seconds into a 2 second clip gives 2.5, so the whole part counts
    // completed passes. Exit times are compared with this same number.
    info.normalizedTime = static_cast<float>(playback.time / info.length);
    info.speed = state.speed;
    info.loop = state.clip && state.clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo"))
        return {};
    Sync();
    return Info(layer, m_runtime->layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo"))
        return {};
    Sync();
    const auto& next = m_runtime->layers[static_cast<size_t>(layer)].next;
    return next ? Info(layer, *next) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const
{
    if (!ValidLayer(layer, "IsInTransition"))
        return false;
    Sync();
    return m_runtime->layers[static_cast<size_t>(layer)].next.has_value();
}

// Moves one playback forward and collects the events it passed without calling anyone. The
// playback must have a valid state.
void Animator::Advance(int layer, Playback& playback, float deltaTime, std::vector<AnimationEvent>& fired) const
{
    const AnimatorState& state = Controller()->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(playback.state)];
    const double previous = playback.time;
    // Negative speeds run time backwards but stop at zero.
    const double now = std::max(0.0, previous + static_cast<double>(deltaTime) * state.speed);
    // The first step includes its start time; later steps cover only what lies after the previous
    // time up to and including now. An event on the border between two steps therefore fires once.
    const bool inclusive = playback.fresh;
    playback.time = now;
    playback.fresh = false;
    // The clock has already moved by this point, so states without events still progress. A
    // backward step fires nothing.
    if (!state.clip || !state.clip->IsAlive() || state.clip->events().empty() || now < previous)
        return;

    // Event times repeat every length on a looping clip: walk the passes the step touched.
    const double length = StateLength(layer, playback.state);
    double lastPass = 0.0;
    double firstPass = 0.0;
    if (state.clip->isLooping()) {
        lastPass = std::floor(now / length);
        // When a step spans more passes than the limit, the oldest ones are skipped and the latest
        // are kept.
        firstPass = std::max(std::floor(previous / length), lastPass - kMaxPassesPerStep + 1.0);
    }
    // Times are absolute over all passes. With a 2 second loop and an event at 0.5, a step from
    // 1.8 to 4.6 visits passes 0 to 2 and fires at 2.5 and 4.5. Since the clip's events are
    // sorted, they are collected in playing order.
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const AnimationEvent& event : state.clip->events()) {
            const double at = pass * length + event.time;
            if ((inclusive ? at >= previous : at > previous) && at <= now)
                fired.push_back(event);
        }
    }
}

// The exit time and all conditions must hold together; a transition with neither holds at once.
bool Animator::ConditionsHold(int layer, const AnimatorStateTransition& transition, const ResolvedTransition& resolved) const
{
    if (transition.hasExitTime) {
        const Playback& current = m_runtime->layers[static_cast<size_t>(layer)].current;
        // A threshold rather than a moment in each loop: with exit time 0.75 on a 2 second clip,
        // this passes from 1.5 seconds on, later passes included.
        if (Info(layer, current).normalizedTime < transition.exitTime)
            return false;
    }
    const auto& all = parameters();
    for (size_t c = 0; c < transition.conditions.size(); ++c) {
        const AnimatorCondition& condition = transition.conditions[c];
        // The resolved parameter indices run parallel to the transition's conditions, which saves
        // a name lookup on each check.
        const size_t index = static_cast<size_t>(resolved.conditionParameters[c]);
        const Value& value = m_runtime->values[index];
        const float number = all[index].type == Type::Float ? value.f : static_cast<float>(value.i);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = value.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !value.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is cut to a whole number before comparing, so 2.9 matches 2.
            holds = value.i == static_cast<int>(condition.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value.i != static_cast<int>(condition.threshold);
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::Take(int layer, const AnimatorStateTransition& transition, const ResolvedTransition& resolved)
{
    const auto& all = parameters();
    // Triggers are consumed only by the transition that is taken; one tested by a transition that
    // did not hold stays set. Values are shared between layers and layers run in order, so a later
    // layer no longer sees a trigger consumed by an earlier one.
    for (int parameter : resolved.conditionParameters) {
        if (all[static_cast<size_t>(parameter)].type == Type::Trigger)
            m_runtime->values[static_cast<size_t>(parameter)].b = false;
    }
    StartFade(layer, resolved.destination, transition.duration, 0.0f);
}

// Takes at most one transition per call. Any-state transitions come before the current state's
// own, and within each list the first that holds wins.
void Animator::CheckTransitions(int layer)
{
    const AnimatorControllerLayer& data = Controller()->layers()[static_cast<size_t>(layer)];
    const LayerRuntime& runtime = m_runtime->layers[static_cast<size_t>(layer)];
    // Nothing is checked during a fade, so automatic transitions cannot interrupt one.
    if (runtime.next || runtime.current.state < 0)
        return;
    // Any-state transitions into the state already playing are skipped: a bool condition would
    // restart it every frame.
    for (size_t i = 0; i < data.anyStateTransitions.size(); ++i) {
        // State -1 selects the layer's any-state list.
        const ResolvedTransition& resolved = Controller()->Resolved(layer, -1, i);
        if (resolved.destination != runtime.current.state && ConditionsHold(layer, data.anyStateTransitions[i], resolved)) {
            Take(layer, data.anyStateTransitions[i], resolved);
            return;
        }
    }
    const int current = runtime.current.state;
    const auto& transitions = data.states[static_cast<size_t>(current)].transitions;
    for (size_t i = 0; i < transitions.size(); ++i) {
        const ResolvedTransition& resolved = Controller()->Resolved(layer, current, i);
        if (ConditionsHold(layer, transitions[i], resolved)) {
            Take(layer, transitions[i], resolved);
            return;
        }
    }
}

void Animator::Update()
{
    if (!Controller())
        return;
    Sync();
    const float deltaTime = Time::deltaTime() * m_speed;
    // Events are gathered over all layers and delivered last, because a receiver that changes
    // playbacks must not do so while they are being walked.
    std::vector<AnimationEvent> fired;
    for (int layer = 0; layer < static_cast<int>(m_runtime->layers.size()); ++layer) {
        LayerRuntime& runtime = m_runtime->layers[static_cast<size_t>(layer)];
        if (runtime.current.state < 0)
            continue;
        Advance(layer, runtime.current, deltaTime, fired);
        if (runtime.next) {
            // Both sides of a fade advance, so both clips can fire events in the same update.
            Advance(layer, *runtime.next, deltaTime, fired);
            // The absolute value lets a fade finish under a negative animator speed. State speeds
            // do not affect the fade.
            runtime.fadeElapsed += std::abs(deltaTime);
            if (runtime.fadeElapsed >= runtime.fadeDuration) {
                // The target takes over with the time it reached while fading, so it neither
                // restarts nor repeats events.
                runtime.current = *runtime.next;
                runtime.next.reset();
            }
        }
        CheckTransitions(layer);
    }
    // The receiver may play states or destroy this animator: stop once it is gone.
    const Ref<Animator> self(this);
    for (const AnimationEvent& event : fired) {
        // The reference is tested before the runtime is touched, since the runtime may be gone
        // with the animator. Removing the receiver midway drops the remaining events.
        if (!self || !m_runtime->eventReceiver)
            return;
        // Calling a copy keeps the callable alive if the receiver replaces or clears itself during
        // the call.
        auto receiver = m_runtime->eventReceiver;
        receiver(event);
    }
}

} // namespace engine
