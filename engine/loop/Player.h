#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/loop/Time.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Behaviour;
class CoroutineScheduler;
class Object;
class SceneManager;

// The steps of one frame, in order. Hooks let the engine's services join a step (input reads
// the host's events, physics reports triggers, a renderer draws) without the loop knowing them.
enum class FramePhase {
    Input,
    FixedStep,
    Render,
};

// The frame loop. One Player exists at a time; it owns the scenes, the behaviours' update list,
// the coroutines and the clock. One frame:
//   input; advance Time; fixed steps; main-thread work posted by other threads; the scene
//   context's tick list; Start for new behaviours; Update; coroutines waiting on the next frame,
//   on time or on an operation; LateUpdate and the context's late ticks; render; end-of-frame
//   coroutines; deferred destruction; a requested scene load.
// Tests drive frames with Step(dt); the application runs Run(), paced in real time by
// QualitySettings::vSyncCount (a 60 Hz display is assumed) or else Application::targetFrameRate.
class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    static Player& Current();
    static Player* TryCurrent();

    // One frame in which `realDeltaSeconds` of real time passed (the manual clock).
    void Step(float realDeltaSeconds);
    // Steps `frames` frames of `realDeltaSeconds` each.
    void StepFrames(int frames, float realDeltaSeconds);
    // Runs frames paced in real time until Application::Quit, or for `frames` frames when given.
    // Returns the number of frames run.
    int Run(std::optional<int> frames = std::nullopt);

    SceneManager& scenes() { return *m_scenes; }
    CoroutineScheduler& coroutines() { return *m_coroutines; }
    TimeState& time() { return m_time; }
    bool inFrame() const { return m_inFrame; }

    // A hook runs in its phase until its subscription goes (or the player does).
    using Hook = std::function<void()>;
    Subscription AddHook(FramePhase phase, Hook hook);

    // Destroys the object at the end of this frame (after `delaySeconds` of game time).
    void ScheduleDestroy(Object& object, float delaySeconds);

    // Sends OnApplicationQuit to every active behaviour; called by Run when quitting.
    void SendApplicationQuit();

    // Update list membership, kept by Behaviour.
    void AddBehaviour(Behaviour& behaviour);
    void RemoveBehaviour(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);

private:
    void AdvanceTime(double realDeltaSeconds);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunHooks(FramePhase phase);
    void RunDeferredDestruction();
    void CompactBehaviours();
    template<typename Call>
    void ForEachBehaviour(Call&& call);

    struct PendingDestroy {
        Ref<Object> object;
        double atTime;
    };

    TimeState m_time;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<CoroutineScheduler> m_coroutines;
    std::vector<Behaviour*> m_behaviours;
    bool m_behavioursDirty = false;
    std::vector<Ref<Behaviour>> m_pendingStarts;
    std::vector<PendingDestroy> m_pendingDestroy;
    // One event per phase: it already copes with hooks added or removed while it is raised.
    std::array<Event<>, 3> m_hooks;
    bool m_inFrame = false;
    std::chrono::steady_clock::time_point m_startedAt;
};

} // namespace engine
