#pragma once

#include "engine/core/Component.h"
#include "engine/loop/Coroutine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;

// A component that receives the frame loop's messages.
//
// Lifecycle order:
//  - Awake: once, when the component is added to an object that is active in the scene, or when
//    its object first becomes active (also when the behaviour itself is disabled).
//  - OnEnable: after Awake and on every later activation, when the behaviour is enabled and its
//    object active in the hierarchy.
//  - Start: once, before the first Update of this behaviour (in the frame's start step).
//  - Update, then LateUpdate, every frame while active and enabled; FixedUpdate in fixed steps.
//  - OnDisable: when the behaviour is disabled or its object deactivated (also before OnDestroy).
//  - OnDestroy: at destruction, if Awake ran.
// In a tree, parents go first: activating it sends Awake and OnEnable to the parent's behaviours,
// then to each child's, depth first; destroying it sends OnDisable to the whole tree in that
// order, then OnDestroy in that order.
// Deactivating the object (SetActive(false) on it or a parent) stops its coroutines; disabling
// only the behaviour (`SetEnabled(false)`) stops its messages but not its coroutines.
// A behaviour enabled while the frame walks the behaviours gets its first Update next frame; one
// disabled or destroyed during the walk is not called after that.
// An exception thrown by a message is logged and ends only that call.
class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy, between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return m_activeAndEnabled; }

    // Runs the routine now until its first wait; later steps run in the frame loop. A behaviour
    // that is not active and enabled starts nothing: the routine is dropped with a logged error
    // and the handle is empty.
    Coroutine StartCoroutine(Routine routine);
    // Starts a routine registered under a name with RegisterCoroutine.
    Coroutine StartCoroutine(std::string_view name);
    void StopCoroutine(const Coroutine& coroutine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    void RegisterCoroutine(std::string name, std::function<Routine()> factory);

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void FixedUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationQuit() { }
    virtual void OnTriggerEnter(Collider&) { }
    virtual void OnTriggerExit(Collider&) { }

protected:
    void InternalAwake() override;
    void InternalActivated() override;
    void InternalDeactivated() override;
    void InternalDestroy() override;

private:
    friend class Player;
    void Enter();
    void Leave();

    bool m_enabled = true;
    bool m_activeAndEnabled = false;
    bool m_started = false;
    int m_updateIndex = -1;
    int m_runningRoutines = 0;
    std::vector<std::pair<std::string, std::function<Routine()>>> m_namedRoutines;

    friend class CoroutineScheduler;
};

} // namespace engine
