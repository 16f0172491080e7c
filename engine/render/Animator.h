#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/RuntimeAnimatorController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a layer's state stands. normalizedTime counts whole passes in its integer part (1.5 is
// half-way through the second pass); a state without a clip is one second long.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // True when the name (short, or "<layer>.<state>") hashes to this state.
    bool IsName(std::string_view name) const;
};

// Runs a RuntimeAnimatorController: parameter values, one playing state per layer (with an
// optional cross-fade into the next), transitions and clip events.
//
// Parameters are reached by name or by Animator::StringToHash of the name. An unknown parameter,
// or one of another type, is a logged warning and changes nothing (getters give 0 or false). A
// trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
//
// Each frame's Update (while enabled) advances every layer by Time::deltaTime() * speed(): the
// states' times move, clip events whose time was passed are handed to the event receiver (once
// per pass, also across a loop's wrap; an event at 0 fires when the state starts), then the
// layer's transitions are checked. Play and CrossFade take effect at once. Disabling the
// animator rebinds it: parameters go back to their defaults and layers to their default states.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // The CRC-32 (IEEE 802.3 polynomial, as in zip files) of the name's bytes, read as a signed
    // 32-bit number. Stable across runs and builds.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return m_controller; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    // Parameters back to their defaults, layers to their default states at time 0.
    void Rebind();

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // The controller's parameters (empty without one).
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // Jumps to the state (by name, or by short-name or full-path hash) at normalizedTime, ending
    // any cross-fade. Layer -1 takes the first layer that has the state. An unknown state or
    // layer is a logged warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    // Fades into the state over a duration given as a fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
        float normalizedTimeOffset = 0.0f);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
        float normalizedTimeOffset = 0.0f);
    // As CrossFade, with the duration in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
        float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateNameHash, float seconds, int layer = -1, float normalizedTimeOffset = 0.0f);

    bool HasState(int layer, int stateId) const;
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    // An unknown layer is a logged warning and an empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state faded into; an empty info when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Receives the clip events; it may change or destroy the animator.
    void SetEventReceiver(std::function<void(const AnimationEvent&)> receiver) { m_runtime->eventReceiver = std::move(receiver); }

private:
    void Update() override;
    void OnDisable() override { Rebind(); }

    struct Playback {
        int state = -1;
        // Seconds into the state's clip; grows past the length as passes repeat.
        double time = 0.0;
        // Events at the start time fire on the first advance.
        bool fresh = true;
    };
    struct LayerRuntime {
        Playback current;
        std::optional<Playback> next;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    // The controller while it is alive.
    const RuntimeAnimatorController* Controller() const;
    // Brings values and layers in line with a controller that grew since binding.
    void Sync() const;
    int FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
    int FindParameter(int id, AnimatorControllerParameterType type, const char* operation) const;
    // Writes or reads one field of a parameter's value when the parameter exists with that type;
    // otherwise the miss is logged and reads give the field's zero.
    template<typename Key, typename T>
    void Store(Key key, AnimatorControllerParameterType type, const char* operation, T Value::*field, T value);
    template<typename Key, typename T>
    T Load(Key key, AnimatorControllerParameterType type, const char* operation, T Value::*field) const;
    int CheckParameter(int index, const std::string& label, AnimatorControllerParameterType type, const char* operation) const;
    // The layer and state for a Play-style call; false (with a warning) when there is none.
    bool FindTarget(int hash, const std::string& label, int& layer, int& state, const char* operation) const;
    void StartFade(int layer, int state, float seconds, float normalizedTimeOffset);
    float StateLength(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playback& playback) const;
    void Advance(int layer, Playback& playback, float deltaTime, std::vector<AnimationEvent>& fired) const;
    bool ConditionsHold(int layer, const AnimatorStateTransition& transition, const ResolvedTransition& resolved) const;
    void CheckTransitions(int layer);
    void Take(int layer, const AnimatorStateTransition& transition, const ResolvedTransition& resolved);
    bool ValidLayer(int layer, const char* operation) const;

    std::shared_ptr<RuntimeAnimatorController> m_controller;
    float m_speed = 1.0f;
    // Not copied: a copy binds its own parameter values and layers, and has no event receiver.
    struct Runtime {
        std::vector<Value> values;
        std::vector<LayerRuntime> layers;
        std::function<void(const AnimationEvent&)> eventReceiver;
    };
    mutable Transient<Runtime> m_runtime;
};

} // namespace engine
