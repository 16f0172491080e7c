/*
 * Runs coroutines by noting on each RoutineTask what it waits for and testing that note in two
 * steps per frame. The await_suspend of a wait only fills in task fields; ResumeWaiting and
 * ResumeEndOfFrame later read them through IsReady and call Resume, which runs the innermost frame
 * until it suspends again. Nested routines share their parent's task and pass control to each
 * other directly, without the scheduler. A task that ends leaves a null slot in m_tasks, and
 * m_stepping delays the removal of such slots until the outermost loop is over, because the loops
 * work by index.
 */
#include "engine/loop/Coroutine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/loop/CoroutineScheduler.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>

namespace engine {
namespace {

RoutineTask& TaskOf(Routine::Handle handle)
{
    RoutineTask* task = handle.promise().task;
    assert(task && "a routine awaits only inside a started coroutine");
    return *task;
}

// The frame number is stored with the wait so that IsReady can refuse it until a later frame.
void SetWait(Routine::Handle handle, RoutineWait wait, double until = 0.0)
{
    RoutineTask& task = TaskOf(handle);
    task.wait = wait;
    task.waitUntil = until;
    task.waitSetFrame = Time::State().frameCount;
}

std::string Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

// Returning the parent's handle resumes it at once, in the same step. The outermost routine has no
// parent, so the no-op handle returns control to Resume. The ended frame stays suspended here,
// which keeps done() and the stored error readable until its Routine is destroyed.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept
{
    auto& promise = handle.promise();
    if (promise.continuation) {
        if (promise.task)
            promise.task->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept
{
    // An empty child never gets here, because await_ready already reports it as ready.
    auto& promise = child.promise();
    promise.task = parent.promise().task;
    promise.continuation = parent;
    if (promise.task)
        promise.task->current = child;
    return child;
}

// Also runs when the child was already done, so awaiting a failed routine again throws its stored
// error again.
void Routine::NestedAwaiter::await_resume() const
{
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

bool Coroutine::IsRunning() const
{
    // Id 0 marks the empty handle; the scheduler's ids start at 1. With no player left, nothing
    // can be running.
    auto* player = Player::TryCurrent();
    return m_id != 0 && player && player->coroutines().IsRunning(m_id);
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept { SetWait(handle, RoutineWait::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept
{
    // At game time 2.0 a wait of 0.5 is due at 2.5. Game time stands still while the time scale is
    // 0, and so does this wait.
    SetWait(handle, RoutineWait::GameTime, Time::State().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept
{
    SetWait(handle, RoutineWait::RealTime, Time::State().realtimeSinceStartup + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const noexcept { SetWait(handle, RoutineWait::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle handle) const noexcept
{
    SetWait(handle, RoutineWait::Predicate);
    TaskOf(handle).predicate = predicate;
    TaskOf(handle).predicateWantsTrue = true;
}

void WaitWhile::await_suspend(Routine::Handle handle) const noexcept
{
    // IsReady compares the predicate's result with predicateWantsTrue, so one wait kind serves
    // both WaitUntil and WaitWhile.
    SetWait(handle, RoutineWait::Predicate);
    TaskOf(handle).predicate = predicate;
    TaskOf(handle).predicateWantsTrue = false;
}

void AsyncOperationAwaiter::await_suspend(Routine::Handle handle) const noexcept
{
    SetWait(handle, RoutineWait::Operation);
    // The task shares ownership, which keeps the operation alive while the routine waits for it.
    TaskOf(handle).operation = operation;
}

CoroutineScheduler::~CoroutineScheduler() { StopEverything(); }

// Runs the routine up to its first suspension before returning, so the handle may already belong
// to a finished coroutine. An empty routine starts nothing and gives an empty handle.
Coroutine CoroutineScheduler::Start(Behaviour& host, Routine routine, std::string name)
{
    if (!routine.valid())
        return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = m_nextId++;
    task->host = &host;
    task->name = std::move(name);
    task->root = std::move(routine);
    task->root.handle().promise().task = task.get();
    task->current = task->root.handle();
    // Copied out because Resume may finish and destroy the task before the id is returned.
    const std::uint64_t id = task->id;
    // The task is registered before its first step, so its body can already stop itself by host or
    // name.
    m_byId.emplace(id, task.get());
    m_tasks.push_back(std::move(task));
    ++host.m_runningRoutines;
    Resume(m_tasks.size() - 1);
    return Coroutine(id);
}

bool CoroutineScheduler::IsRunning(std::uint64_t id) const
{
    // A routine that has stopped itself stays in the map until it suspends, hence the check of the
    // flags as well.
    auto found = m_byId.find(id);
    return found != m_byId.end() && !found->second->stopRequested && !found->second->finished;
}

void CoroutineScheduler::Stop(std::uint64_t id)
{
    auto found = m_byId.find(id);
    if (found != m_byId.end())
        RequestStop(*found->second, std::nullopt);
}

void CoroutineScheduler::StopAll(Behaviour& host)
{
    if (host.m_runningRoutines == 0)
        return;
    StopMatching([&host](const RoutineTask& task) { return task.host == &host; });
}

void CoroutineScheduler::StopNamed(Behaviour& host, std::string_view name)
{
    StopMatching([&host, name](const RoutineTask& task) { return task.host == &host && task.name == name; });
}

void CoroutineScheduler::StopMatching(const std::function<bool(const RoutineTask&)>& matches)
{
    // Holds off compaction, since Finish would otherwise shift the slots under this loop.
    ++m_stepping;
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        RoutineTask* task = m_tasks[i].get();
        if (task && !task->finished && matches(*task))
            RequestStop(*task, i);
    }
    --m_stepping;
    Compact();
}

// A running task is only flagged, because a frame cannot be destroyed while it executes; Resume
// finishes it once control comes back. That includes a routine further up the call stack, such as
// one that is just starting another.
void CoroutineScheduler::RequestStop(RoutineTask& task, std::optional<size_t> index)
{
    task.stopRequested = true;
    // A routine that stops itself finishes when it next suspends.
    if (!task.running)
        Finish(index ? *index : IndexOf(task));
}

size_t CoroutineScheduler::IndexOf(const RoutineTask& task) const
{
    for (size_t i = m_tasks.size(); i-- > 0;) {
        if (m_tasks[i].get() == &task)
            return i;
    }
    assert(false && "task not found");
    return 0;
}

// The end-of-frame step looks at the wait kind alone, so a wait set earlier in the frame is met in
// that same frame. The other waits need a newer frame: one set in frame 7 is first considered in
// frame 8, even with zero seconds.
bool CoroutineScheduler::IsReady(const RoutineTask& task, bool endOfFrame) const
{
    const TimeState& time = Time::State();
    if (endOfFrame)
        return task.wait == RoutineWait::EndOfFrame;
    if (task.wait == RoutineWait::EndOfFrame || task.waitSetFrame >= time.frameCount)
        return false;
    switch (task.wait) {
    case RoutineWait::None:
    case RoutineWait::NextFrame:
        return true;
    case RoutineWait::GameTime:
        return time.time >= task.waitUntil;
    case RoutineWait::RealTime:
        return time.realtimeSinceStartup >= task.waitUntil;
    case RoutineWait::Predicate:
        return task.predicate() == task.predicateWantsTrue;
    case RoutineWait::Operation:
        return !task.operation || task.operation->isDone();
    case RoutineWait::EndOfFrame:
        return false;
    }
    return false;
}

void CoroutineScheduler::Resume(size_t index)
{
    // No compaction while a routine runs: indexes into m_tasks stay valid until the step ends.
    ++m_stepping;
    // Refers to the heap object, not the slot, so it stays valid when the routine starts others
    // and m_tasks grows.
    RoutineTask& task = *m_tasks[index];
    // The old wait is cleared before resuming, because the routine may record its next one during
    // resume().
    task.wait = RoutineWait::None;
    task.predicate = nullptr;
    task.operation.reset();
    task.running = true;
    task.current.resume();
    task.running = false;
    if (task.stopRequested || task.root.done())
        Finish(index);
    --m_stepping;
    Compact();
}

void CoroutineScheduler::Finish(size_t index)
{
    // Emptying the slot first takes the task out of sight of every loop. The map entry and the
    // host's count go next, so destructors that run with the frame already find the coroutine
    // gone.
    std::unique_ptr<RoutineTask> task = std::move(m_tasks[index]);
    m_dirty = true;
    task->finished = true;
    m_byId.erase(task->id);
    if (task->host)
        --task->host->m_runningRoutines;
    if (!task->stopRequested && task->root.done()) {
        // An exception from a nested routine that its callers did not catch has travelled up to
        // the root's promise by now.
        if (auto error = task->root.handle().promise().error) {
            Debug::LogError("coroutine " + (task->name.empty() ? std::string("(unnamed)") : task->name)
                + " ended with an exception: " + Describe(error));
        }
    }
    // The task and its frames are destroyed here, outside the vector.
    if (m_stepping == 0)
        Compact();
}

void CoroutineScheduler::ResumeWaiting()
{
    ++m_stepping;
    // The count is fixed up front, so tasks started during this pass wait for a later one.
    const size_t count = m_tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask* task = m_tasks[i].get();
        if (!task || task->finished || task->running)
            continue;
        bool ready = false;
        // A wait condition that throws ends its routine; it must not end the frame.
        if (!CallGuarded("coroutine wait condition", [&] { ready = IsReady(*task, false); })) {
            task->stopRequested = true;
            Finish(i);
            continue;
        }
        if (ready)
            Resume(i);
    }
    --m_stepping;
    Compact();
}

// Visits each task once, so a routine that awaits the end of frame again sleeps until the next
// frame. No guard is needed around IsReady here, as this branch calls no predicate.
void CoroutineScheduler::ResumeEndOfFrame()
{
    ++m_stepping;
    const size_t count = m_tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask* task = m_tasks[i].get();
        if (task && !task->finished && !task->running && IsReady(*task, true))
            Resume(i);
    }
    --m_stepping;
    Compact();
}

void CoroutineScheduler::StopEverything()
{
    ++m_stepping;
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        // A running task is passed over, since its frame is still executing.
        if (m_tasks[i] && !m_tasks[i]->running) {
            m_tasks[i]->stopRequested = true;
            Finish(i);
        }
    }
    --m_stepping;
    Compact();
}

// Nested calls return early; the call that follows the last decrement of m_stepping does the work.
// erase_if keeps the remaining tasks in start order.
void CoroutineScheduler::Compact()
{
    if (!m_dirty || m_stepping > 0)
        return;
    std::erase_if(m_tasks, [](const std::unique_ptr<RoutineTask>& task) { return !task; });
    m_dirty = false;
}

} // namespace engine
