/*
 * Builds and queries an animator's state graph: layers that hold states, the transitions between
 * them, and parameters shared by all layers. Each transition is checked as it is added, and its
 * names are turned into indices stored in m_resolved, so that later reads through Resolved need no
 * name lookup. m_resolved mirrors m_layers position by position, so whatever adds a layer, state
 * or transition has to extend both. A refused addition logs an error and leaves the graph
 * unchanged.
 */
#include "engine/render/RuntimeAnimatorController.h"

#include "engine/core/Log.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

#include <algorithm>

namespace engine {
namespace {

// Tells whether a condition can test a parameter of this type. Equals and NotEqual take Int alone,
// so Equals on a Float is refused, while Greater and Less take either number type.
bool ConditionFits(AnimatorConditionMode mode, AnimatorControllerParameterType type)
{
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    switch (mode) {
    case Mode::If:
    case Mode::IfNot:
        return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less:
        return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
        return type == Type::Int;
    }
    // Reached just for a value outside the enumerators listed above, which then fits nothing.
    return false;
}

} // namespace

RuntimeAnimatorController::RuntimeAnimatorController(std::string name)
    : Object(std::move(name))
{
    // Layer 0 exists from the start, so states can be added without calling AddLayer first.
    AddLayer(std::string(kBaseLayerName));
}

RuntimeAnimatorController::~RuntimeAnimatorController() = default;

// The operation text names the calling method in the logged error.
bool RuntimeAnimatorController::ValidLayer(int layer, const char* operation) const
{
    if (layer >= 0 && static_cast<size_t>(layer) < m_layers.size())
        return true;
    Debug::LogError("RuntimeAnimatorController '" + name() + "'." + operation + ": layer " + std::to_string(layer)
        + " does not exist");
    return false;
}

int RuntimeAnimatorController::AddLayer(std::string layerName)
{
    auto same = [&layerName](const AnimatorControllerLayer& layer) { return layer.name == layerName; };
    if (layerName.empty() || std::any_of(m_layers.begin(), m_layers.end(), same)) {
        Debug::LogError("RuntimeAnimatorController '" + name() + "'.AddLayer: the name '" + layerName + "' is empty or taken");
        return -1;
    }
    m_layers.push_back({std::move(layerName), {}, {}, 0});
    // The new layer's entry must land at the same index as the layer itself.
    m_resolved.emplace_back();
    return static_cast<int>(m_layers.size()) - 1;
}

bool RuntimeAnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type)
{
    AnimatorControllerParameter parameter;
    parameter.name = std::move(parameterName);
    parameter.type = type;
    return AddParameter(std::move(parameter));
}

bool RuntimeAnimatorController::AddParameter(AnimatorControllerParameter parameter)
{
    if (parameter.name.empty() || FindParameter(parameter.name) >= 0) {
        Debug::LogError("RuntimeAnimatorController '" + name() + "'.AddParameter: the name '" + parameter.name
            + "' is empty or taken");
        return false;
    }
    parameter.nameHash = Animator::StringToHash(parameter.name);
    // Appending leaves earlier positions alone, which matters because resolved conditions hold
    // parameters by index.
    m_parameters.push_back(std::move(parameter));
    return true;
}

bool RuntimeAnimatorController::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip, int layer, float speed)
{
    if (!ValidLayer(layer, "AddState"))
        return false;
    if (stateName.empty() || FindState(layer, stateName) >= 0) {
        Debug::LogError("RuntimeAnimatorController '" + name() + "'.AddState: the name '" + stateName + "' is empty or taken");
        return false;
    }
    AnimatorControllerLayer& target = m_layers[static_cast<size_t>(layer)];
    AnimatorState state;
    // Both hashes are taken before stateName is moved from below. For a state "Idle" in a layer
    // "Arms" they cover "Idle" and "Arms.Idle", so the hash lookup can find it by either.
    state.nameHash = Animator::StringToHash(stateName);
    state.fullPathHash = Animator::StringToHash(target.name + "." + stateName);
    state.name = std::move(stateName);
    state.clip = std::move(clip);
    state.speed = speed;
    target.states.push_back(std::move(state));
    // Gives the state its own, still empty, list of resolved transitions at the index the state
    // has in the layer.
    m_resolved[static_cast<size_t>(layer)].byState.emplace_back();
    return true;
}

bool RuntimeAnimatorController::SetDefaultState(std::string_view state, int layer)
{
    if (!ValidLayer(layer, "SetDefaultState"))
        return false;
    const int index = FindState(layer, state);
    if (index < 0) {
        Debug::LogError("RuntimeAnimatorController '" + name() + "'.SetDefaultState: no state '" + std::string(state) + "'");
        return false;
    }
    m_layers[static_cast<size_t>(layer)].defaultState = index;
    return true;
}

// Turns the names in a transition into indices and checks them. The destination is sought in the
// same layer, so a transition cannot cross layers. On failure resolved may be partly filled, and
// the callers discard it.
bool RuntimeAnimatorController::Resolve(int layer, const AnimatorStateTransition& transition, ResolvedTransition& resolved) const
{
    resolved.destination = FindState(layer, transition.destinationState);
    if (resolved.destination < 0) {
        Debug::LogError("RuntimeAnimatorController '" + name() + "': no destination state '" + transition.destinationState + "'");
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const int parameter = FindParameter(condition.parameter);
        if (parameter < 0 || !ConditionFits(condition.mode, m_parameters[static_cast<size_t>(parameter)].type)) {
            Debug::LogError("RuntimeAnimatorController '" + name() + "': condition on '" + condition.parameter
                + "' names no parameter of a fitting type");
            return false;
        }
        // Entry i belongs to conditions[i]. With parameters Speed and Jump added in that order, a
        // condition on Jump stores 1.
        resolved.conditionParameters.push_back(parameter);
    }
    return true;
}

bool RuntimeAnimatorController::AddTransition(std::string_view fromState, AnimatorStateTransition transition, int layer)
{
    if (!ValidLayer(layer, "AddTransition"))
        return false;
    const int from = FindState(layer, fromState);
    ResolvedTransition resolved;
    if (from < 0) {
        Debug::LogError("RuntimeAnimatorController '" + name() + "'.AddTransition: no state '" + std::string(fromState) + "'");
        return false;
    }
    // Resolving comes before either list is touched, and before the transition is moved from, so a
    // refusal leaves the two lists in step.
    if (!Resolve(layer, transition, resolved))
        return false;
    m_layers[static_cast<size_t>(layer)].states[static_cast<size_t>(from)].transitions.push_back(std::move(transition));
    // The transition and its resolved form share one index, which is how Resolved finds the match
    // for a transition of the state.
    m_resolved[static_cast<size_t>(layer)].byState[static_cast<size_t>(from)].push_back(std::move(resolved));
    return true;
}

bool RuntimeAnimatorController::AddAnyStateTransition(AnimatorStateTransition transition, int layer)
{
    ResolvedTransition resolved;
    if (!ValidLayer(layer, "AddAnyStateTransition") || !Resolve(layer, transition, resolved))
        return false;
    m_layers[static_cast<size_t>(layer)].anyStateTransitions.push_back(std::move(transition));
    m_resolved[static_cast<size_t>(layer)].anyState.push_back(std::move(resolved));
    return true;
}

// Lists each clip once, in the order in which layers and states first use it. Clips are compared
// by pointer, so two separate clips with equal names both appear.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& layer : m_layers) {
        for (const auto& state : layer.states) {
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
                clips.push_back(state.clip);
        }
    }
    return clips;
}

int RuntimeAnimatorController::FindParameter(std::string_view parameterName) const
{
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == parameterName)
            return static_cast<int>(i);
    }
    return -1;
}

// Logs nothing on a miss, so AddState can use it to test whether a name is free. It matches the
// bare state name, without the layer's.
int RuntimeAnimatorController::FindState(int layer, std::string_view stateName) const
{
    if (layer < 0 || static_cast<size_t>(layer) >= m_layers.size())
        return -1;
    const auto& states = m_layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName)
            return static_cast<int>(i);
    }
    return -1;
}

int RuntimeAnimatorController::FindState(int layer, int hash) const
{
    if (layer < 0 || static_cast<size_t>(layer) >= m_layers.size())
        return -1;
    const auto& states = m_layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        // Accepts the hash of the bare name or of the full path; the first state that matches
        // wins.
        if (states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    }
    return -1;
}

// A negative state selects the any-state transitions. The layer and index must exist, as they are
// used unchecked. The reference can dangle once another transition is added, because the lists may
// reallocate.
const ResolvedTransition& RuntimeAnimatorController::Resolved(int layer, int state, size_t index) const
{
    const LayerTransitions& transitions = m_resolved[static_cast<size_t>(layer)];
    return state < 0 ? transitions.anyState[index] : transitions.byState[static_cast<size_t>(state)][index];
}

// Empties the graph, which also releases its references to the clips. Afterwards name lookups
// return -1 and layer 0 no longer exists.
void RuntimeAnimatorController::DestroyNow()
{
    m_parameters.clear();
    m_layers.clear();
    m_resolved.clear();
    MarkDead();
}

} // namespace engine
