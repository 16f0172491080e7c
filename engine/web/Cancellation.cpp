/*
 * Lets one side request a cancellation and others react by polling or by a callback. Source,
 * tokens and registrations share one CancellationState, whose mutex guards the flag and the
 * callback map. Cancel sets the flag and then drains the map; ending a registration either removes
 * its callback or waits out the run in progress.
 */
#include "engine/web/Cancellation.h"

#include "engine/web/detail/NetworkContext.h"

#include <boost/asio/steady_timer.hpp>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct CancellationState {
    std::mutex mutex;
    std::condition_variable callbackDone;
    bool cancelled = false;
    // Ids start at 1, so 0 can mean no registration and no running callback.
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks;
    // The callback that Cancel is running outside the lock, and on which thread.
    std::uint64_t runningId = 0;
    std::thread::id runningThread;

    void Cancel()
    {
        std::unique_lock lock(mutex);
        if (cancelled)
            return;
        // Set before draining: from here Register runs new callbacks itself, so the map only
        // shrinks and the loop ends.
        cancelled = true;
        while (!callbacks.empty()) {
            // Lowest id first, which is registration order. Once extracted, the callback can no
            // longer be erased, so runningId tells Unregister about it.
            auto node = callbacks.extract(callbacks.begin());
            runningId = node.key();
            runningThread = std::this_thread::get_id();
            lock.unlock();
            node.mapped()();
            lock.lock();
            runningId = 0;
            callbackDone.notify_all();
        }
    }

    void Unregister(std::uint64_t id)
    {
        std::unique_lock lock(mutex);
        if (callbacks.erase(id) > 0)
            return;
        // A callback that ends its own registration would otherwise wait for itself forever.
        if (runningThread == std::this_thread::get_id())
            return;
        // Returns at once when the callback has already finished.
        callbackDone.wait(lock, [&] { return runningId != id; });
    }
};

} // namespace detail

CancellationRegistration::CancellationRegistration(
    std::shared_ptr<detail::CancellationState> state, std::uint64_t id)
    : m_state(std::move(state))
    , m_id(id)
{
}

CancellationRegistration::~CancellationRegistration() { Reset(); }

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : m_state(std::move(other.m_state))
    , m_id(std::exchange(other.m_id, 0))
{
}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept
{
    if (this != &other) {
        // Ends the registration held so far, which may wait for its callback.
        Reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void CancellationRegistration::Reset()
{
    if (m_state && m_id != 0)
        m_state->Unregister(m_id);
    m_state.reset();
    m_id = 0;
}

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : m_state(std::move(state))
{
}

bool CancellationToken::IsCancellationRequested() const
{
    if (!m_state)
        return false;
    std::lock_guard lock(m_state->mutex);
    return m_state->cancelled;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!m_state || !callback)
        return {};
    {
        // Checking the flag and adding under one lock means a callback is either left to Cancel or
        // run below, never lost.
        std::lock_guard lock(m_state->mutex);
        if (!m_state->cancelled) {
            const std::uint64_t id = m_state->nextId++;
            m_state->callbacks.emplace(id, std::move(callback));
            return CancellationRegistration(m_state, id);
        }
    }
    callback();
    return {};
}

CancellationSource::CancellationSource()
    : m_state(std::make_shared<detail::CancellationState>())
{
}

void CancellationSource::Cancel() { m_state->Cancel(); }

bool CancellationSource::IsCancellationRequested() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->cancelled;
}

std::size_t CancellationSource::PendingCallbacks() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->callbacks.size();
}

void CancellationSource::CancelAfter(std::chrono::milliseconds delay)
{
    // The timer holds the cancellation weakly: once nobody holds the source or a token, there is
    // nothing left to cancel.
    std::weak_ptr<detail::CancellationState> weak = m_state;
    auto timer = std::make_shared<boost::asio::steady_timer>(detail::NetworkContext(), delay);
    // The handler's copy of `timer` keeps the timer alive until it fires. An earlier Cancel does
    // not stop it; the late one then changes nothing.
    timer->async_wait([timer, weak](const boost::system::error_code& error) {
        if (error)
            return;
        if (auto state = weak.lock())
            state->Cancel();
    });
}

} // namespace engine
