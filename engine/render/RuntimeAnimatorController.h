#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    // Animator::StringToHash(name); set by the controller.
    int nameHash = 0;
};

// If and IfNot test a bool or a trigger; Greater and Less a float or an int against the
// threshold; Equals and NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A move to another state of the same layer, taken when every condition holds and, with an exit
// time, once the state's normalized time reaches it. The triggers its conditions test are reset
// when it is taken. `duration` is the cross-fade in seconds.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    // Plays the clip this much faster (negative plays it backwards).
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    // Animator::StringToHash of the name, and of "<layer name>.<name>".
    int nameHash = 0;
    int fullPathHash = 0;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions, from whatever state plays.
    std::vector<AnimatorStateTransition> anyStateTransitions;
    // Index into states: where the layer starts.
    int defaultState = 0;
};

// Resolved form of a transition: destination state and condition parameters as indexes.
struct ResolvedTransition {
    int destination = -1;
    std::vector<int> conditionParameters;
};

// The states, clips, parameters and transitions an Animator runs: a small data-driven state
// machine per layer. Build it before handing it to animators (they pick up later additions on
// their next call). Every addition is checked: a duplicate name, a missing layer, state or
// parameter, or a condition that does not fit its parameter's type is refused with a logged
// error. An asset shared through std::shared_ptr.
class RuntimeAnimatorController : public Object {
public:
    static constexpr std::string_view kBaseLayerName = "Base Layer";

    // Starts with one empty layer named kBaseLayerName.
    explicit RuntimeAnimatorController(std::string name = {});
    ~RuntimeAnimatorController() override;

    // Returns the new layer's index (-1 when refused).
    int AddLayer(std::string name);
    bool AddParameter(std::string name, AnimatorControllerParameterType type);
    bool AddParameter(AnimatorControllerParameter parameter);
    // The layer's first state becomes its default state.
    bool AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0, float speed = 1.0f);
    bool SetDefaultState(std::string_view state, int layer = 0);
    bool AddTransition(std::string_view fromState, AnimatorStateTransition transition, int layer = 0);
    bool AddAnyStateTransition(AnimatorStateTransition transition, int layer = 0);

    const std::vector<AnimatorControllerParameter>& parameters() const { return m_parameters; }
    const std::vector<AnimatorControllerLayer>& layers() const { return m_layers; }
    // Every clip the states use, each once, in state order.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    // A state whose short or full-path hash is `hash`; -1 when there is none.
    int FindState(int layer, int hash) const;
    // The resolved form of layers()[layer].states[state].transitions[index] (state -1: the
    // any-state transitions).
    const ResolvedTransition& Resolved(int layer, int state, size_t index) const;

protected:
    void DestroyNow() override;

private:
    bool ValidLayer(int layer, const char* operation) const;
    bool Resolve(int layer, const AnimatorStateTransition& transition, ResolvedTransition& resolved) const;

    struct LayerTransitions {
        std::vector<std::vector<ResolvedTransition>> byState;
        std::vector<ResolvedTransition> anyState;
    };

    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<AnimatorControllerLayer> m_layers;
    std::vector<LayerTransitions> m_resolved;
};

} // namespace engine
