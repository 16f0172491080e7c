#pragma once

#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;

enum class RoutineWait { None, NextFrame, GameTime, RealTime, EndOfFrame, Predicate, Operation };

// One started coroutine: the outermost routine and the innermost frame that runs now.
struct RoutineTask {
    std::uint64_t id = 0;
    Behaviour* host = nullptr;
    std::string name;
    Routine root;
    std::coroutine_handle<> current;

    RoutineWait wait = RoutineWait::None;
    int waitSetFrame = 0;
    double waitUntil = 0.0;
    std::function<bool()> predicate;
    bool predicateWantsTrue = true;
    std::shared_ptr<AsyncOperation> operation;

    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Steps the coroutines of the frame loop. Tasks are kept in start order; a task started during a
// step first waits for a later step.
class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    Coroutine Start(Behaviour& host, Routine routine, std::string name);
    void Stop(std::uint64_t id);
    void StopAll(Behaviour& host);
    void StopNamed(Behaviour& host, std::string_view name);
    bool IsRunning(std::uint64_t id) const;
    size_t activeCount() const { return m_byId.size(); }

    // The frame's coroutine step: next-frame, time, predicate and operation waits.
    void ResumeWaiting();
    // The end-of-frame step.
    void ResumeEndOfFrame();
    // Stops everything (the frame loop shutting down).
    void StopEverything();

private:
    bool IsReady(const RoutineTask& task, bool endOfFrame) const;
    void Resume(size_t index);
    void Finish(size_t index);
    void RequestStop(RoutineTask& task, std::optional<size_t> index);
    void StopMatching(const std::function<bool(const RoutineTask&)>& matches);
    void Compact();
    size_t IndexOf(const RoutineTask& task) const;

    std::vector<std::unique_ptr<RoutineTask>> m_tasks;
    std::unordered_map<std::uint64_t, RoutineTask*> m_byId;
    std::uint64_t m_nextId = 1;
    int m_stepping = 0;
    bool m_dirty = false;
};

} // namespace engine
