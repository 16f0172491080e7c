/*
 * Drives the game frame by frame: Step runs the phases in a fixed order, and Run repeats it at a
 * paced rate with the measured time. Behaviours enter through AddBehaviour and QueueStart, and the
 * update walks skip them until RunStarts has marked them started. Removal only empties a slot in
 * m_behaviours, and CompactBehaviours closes the gaps when the frame's walks are over. Destruction
 * is likewise queued and carried out near the end of the frame.
 */
#include "engine/loop/Player.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Application.h"
#include "engine/loop/CoroutineScheduler.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <cassert>
#include <thread>

namespace engine {
namespace {

Player* g_current = nullptr;

// A fixed step never runs more often than this per frame, so a long frame cannot spiral.
constexpr int kMaxFixedStepsPerFrame = 16;

} // namespace

Player::Player()
    : m_scenes(nullptr)
    , m_coroutines(std::make_unique<CoroutineScheduler>())
    , m_startedAt(std::chrono::steady_clock::now())
{
    assert(!g_current && "one Player at a time");
    g_current = this;
    // Built after g_current is set, so that code run by this constructor can already find the
    // player.
    m_scenes = std::make_unique<SceneManager>();
    Application::SetPlaying(true);
}

Player::~Player()
{
    // Coroutines stop while their hosts still exist, because finishing a task lowers a counter in
    // its host. The second call ends those started during the unload. g_current is cleared last,
    // so teardown code can still reach the player.
    m_coroutines->StopEverything();
    m_scenes->UnloadAll();
    m_coroutines->StopEverything();
    MainThreadQueue::Clear();
    Application::SetPlaying(false);
    m_scenes.reset();
    m_coroutines.reset();
    g_current = nullptr;
}

Player& Player::Current()
{
    assert(g_current && "no Player: create an engine::Player first");
    return *g_current;
}

Player* Player::TryCurrent() { return g_current; }

Subscription Player::AddHook(FramePhase phase, Hook hook)
{
    // The phase value is the index into m_hooks, so the array needs one entry for each FramePhase.
    return m_hooks[static_cast<size_t>(phase)].Add([hook = std::move(hook)] { CallGuarded("frame hook", hook); });
}

void Player::RunHooks(FramePhase phase) { m_hooks[static_cast<size_t>(phase)].Raise(); }

void Player::StepFrames(int frames, float realDeltaSeconds)
{
    for (int i = 0; i < frames; ++i)
        Step(realDeltaSeconds);
}

void Player::AdvanceTime(double realDeltaSeconds)
{
    TimeState& time = m_time;
    realDeltaSeconds = std::max(realDeltaSeconds, 0.0);
    ++time.frameCount;
    time.realtimeSinceStartup += realDeltaSeconds;
    time.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    time.unscaledTime += realDeltaSeconds;
    const double capped = std::min<double>(realDeltaSeconds, time.maximumDeltaTime);
    time.deltaTime = static_cast<float>(capped * time.timeScale);
    time.time += time.deltaTime;
}

void Player::Step(float realDeltaSeconds)
{
    assert(!m_inFrame && "Step is not re-entrant");
    m_inFrame = true;
    // Input hooks run before the clock moves, so they still see the previous frame's time.
    RunHooks(FramePhase::Input);
    AdvanceTime(realDeltaSeconds);
    RunFixedSteps();
    MainThreadQueue::Drain();
    if (auto* context = m_scenes->GetActiveScene().context())
        CallGuarded("tick", [context] { context->Tick(); });
    // Starting comes before updating, so a behaviour queued earlier in this frame gets both Start
    // and Update in it.
    RunStarts();
    RunUpdates();
    m_coroutines->ResumeWaiting();
    RunLateUpdates();
    if (auto* context = m_scenes->GetActiveScene().context())
        CallGuarded("late tick", [context] { context->LateTick(); });
    RunHooks(FramePhase::Render);
    m_coroutines->ResumeEndOfFrame();
    RunDeferredDestruction();
    m_scenes->ApplyPendingLoad();
    // Comes after destruction and scene loading, so the slots they empty are closed in the same
    // frame.
    CompactBehaviours();
    m_inFrame = false;
}

int Player::Run(std::optional<int> frames)
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int ran = 0;
    while (!Application::quitRequested() && (!frames || ran < *frames)) {
        const int vSync = QualitySettings::vSyncCount();
        // A vSync count of 2 gives 60 / 2 = 30 frames a second, about 33 ms from one frame's start
        // to the next. A rate of zero or less means no waiting.
        const int rate = vSync > 0 ? 60 / vSync : Application::targetFrameRate();
        if (rate > 0) {
            auto next = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
            std::this_thread::sleep_until(next);
        }
        auto now = Clock::now();
        // The measured time is passed on, so a late wake-up still counts in the game's clocks.
        Step(std::chrono::duration<float>(now - last).count());
        last = now;
        ++ran;
    }
    // Reaching the frame limit alone does not send the quit message.
    if (Application::quitRequested())
        SendApplicationQuit();
    return ran;
}

void Player::RunFixedSteps()
{
    TimeState& time = m_time;
    int steps = 0;
    // Catches fixedTime up with game time in whole steps. With a step of 0.02 and game time going
    // from 0 to 0.05, it runs at 0.02 and 0.04 and carries the remaining 0.01 over. The small
    // tolerance keeps rounding from delaying a step that is due.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-9 && steps < kMaxFixedStepsPerFrame) {
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedTimeStep = true;
        ForEachBehaviour([](Behaviour& behaviour) { CallGuarded("FixedUpdate", [&] { behaviour.FixedUpdate(); }); });
        RunHooks(FramePhase::FixedStep);
        time.inFixedTimeStep = false;
        ++steps;
    }
    // At the limit the backlog is dropped, leaving at most one step owed: with a step of 0.02,
    // game time 1.0 and fixedTime 0.32, fixedTime jumps to 0.98. The max keeps it from moving
    // backwards.
    if (steps == kMaxFixedStepsPerFrame)
        time.fixedTime = std::max(time.fixedTime, time.time - time.fixedDeltaTime);
}

void Player::QueueStart(Behaviour& behaviour) { m_pendingStarts.emplace_back(&behaviour); }

void Player::RunStarts()
{
    // Start may enable more behaviours; those start in this step too, before any Update.
    while (!m_pendingStarts.empty()) {
        auto pending = std::move(m_pendingStarts);
        m_pendingStarts.clear();
        for (auto& ref : pending) {
            Behaviour* behaviour = ref.get();
            // A behaviour that is inactive now is dropped from the queue, so it needs another
            // QueueStart to be started later.
            if (!behaviour || behaviour->m_started || !behaviour->isActiveAndEnabled())
                continue;
            // Set before the call, so a Start that throws or a duplicate queue entry does not lead
            // to a second Start.
            behaviour->m_started = true;
            CallGuarded("Start", [behaviour] { behaviour->Start(); });
        }
    }
}

template<typename Call>
void Player::ForEachBehaviour(Call&& call)
{
    // Indexes, not iterators: behaviours added during the walk land past `count` and wait for
    // the next frame; removed ones leave a null slot until compaction.
    const size_t count = m_behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = m_behaviours[i];
        if (behaviour && behaviour->m_started)
            call(*behaviour);
    }
}

void Player::RunUpdates()
{
    ForEachBehaviour([](Behaviour& behaviour) {
        CallGuarded([&] { return behaviour.name() + ": Update"; }, [&] { behaviour.Update(); });
    });
}

void Player::RunLateUpdates()
{
    ForEachBehaviour([](Behaviour& behaviour) { CallGuarded("LateUpdate", [&] { behaviour.LateUpdate(); }); });
}

void Player::SendApplicationQuit()
{
    ForEachBehaviour([](Behaviour& behaviour) { CallGuarded("OnApplicationQuit", [&] { behaviour.OnApplicationQuit(); }); });
}

// The behaviour remembers its slot, which lets RemoveBehaviour clear it without a search; -1 means
// not listed.
void Player::AddBehaviour(Behaviour& behaviour)
{
    assert(behaviour.m_updateIndex < 0);
    behaviour.m_updateIndex = static_cast<int>(m_behaviours.size());
    m_behaviours.push_back(&behaviour);
}

void Player::RemoveBehaviour(Behaviour& behaviour)
{
    if (behaviour.m_updateIndex < 0)
        return;
    // The slot is emptied rather than erased, because a walk over the list may be in progress.
    m_behaviours[static_cast<size_t>(behaviour.m_updateIndex)] = nullptr;
    behaviour.m_updateIndex = -1;
    m_behavioursDirty = true;
}

// Keeps the update order and renumbers what moves: in [A, null, B], B goes from index 2 to 1.
void Player::CompactBehaviours()
{
    if (!m_behavioursDirty)
        return;
    size_t write = 0;
    for (size_t read = 0; read < m_behaviours.size(); ++read) {
        if (Behaviour* behaviour = m_behaviours[read]) {
            behaviour->m_updateIndex = static_cast<int>(write);
            m_behaviours[write++] = behaviour;
        }
    }
    m_behaviours.resize(write);
    m_behavioursDirty = false;
}

// The delay runs on game time, so it stands still while the time scale is 0. A negative delay
// counts as zero, which makes the object due at the next destruction step.
void Player::ScheduleDestroy(Object& object, float delaySeconds)
{
    object.SetDestroyRequested();
    m_pendingDestroy.push_back({Ref<Object>(&object), m_time.time + std::max(delaySeconds, 0.0f)});
}

void Player::RunDeferredDestruction()
{
    if (m_pendingDestroy.empty())
        return;
    // OnDestroy may destroy more: those wait for the next frame's end.
    auto pending = std::move(m_pendingDestroy);
    m_pendingDestroy.clear();
    for (auto& entry : pending) {
        // The object may have been destroyed in some other way since it was scheduled.
        if (!entry.object)
            continue;
        if (entry.atTime > m_time.time + 1e-9) {
            // Entries not yet due return to the live list and are tested again next frame.
            m_pendingDestroy.push_back(std::move(entry));
            continue;
        }
        Object::DestroyImmediate(entry.object.get());
    }
}

} // namespace engine
