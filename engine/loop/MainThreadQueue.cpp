/*
 * Collects callbacks from different threads in one mutex-guarded list and runs them, in posting
 * order, on the thread that calls Drain.
 */
#include "engine/loop/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

} // namespace

void MainThreadQueue::Post(std::function<void()> work)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.pending.push_back(std::move(work));
}

size_t MainThreadQueue::Drain()
{
    std::vector<std::function<void()>> snapshot;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Swapping holds the lock only for a moment. Were it held while callbacks run, one that
        // posts would lock the same non-recursive mutex twice.
        snapshot.swap(state.pending);
    }
    for (auto& work : snapshot) {
        try {
            work();
        } catch (const std::exception& error) {
            Debug::LogError(std::string("main-thread callback failed: ") + error.what());
        } catch (...) {
            Debug::LogError("main-thread callback failed with an unknown exception");
        }
    }
    // Callbacks that threw are counted too.
    return snapshot.size();
}

void MainThreadQueue::Clear()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.pending.clear();
}

} // namespace engine
