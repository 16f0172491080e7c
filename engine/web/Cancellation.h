#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct CancellationState;
}

// Ends a callback registration on destruction: the callback is removed, and when it is running on
// another thread at that moment, the destructor waits for it to return.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::shared_ptr<detail::CancellationState> state, std::uint64_t id);
    ~CancellationRegistration();
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

private:
    void Reset();

    std::shared_ptr<detail::CancellationState> m_state;
    std::uint64_t m_id = 0;
};

// The receiving end of a cancellation. A default-made token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);

    bool IsCancellationRequested() const;
    bool CanBeCancelled() const { return m_state != nullptr; }

    // Runs the callback once when cancellation is requested: at once on this thread when it
    // already was, otherwise on the thread that cancels. Callbacks run outside every lock, so they
    // may cancel or register again; they must not throw.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

// The cancelling end. Copies share one cancellation; Cancel is thread-safe and idempotent.
class CancellationSource {
public:
    CancellationSource();

    void Cancel();
    // Cancels once the delay has passed, timed on the network thread.
    void CancelAfter(std::chrono::milliseconds delay);
    bool IsCancellationRequested() const;
    // Callbacks registered on its tokens that have neither run nor ended: the calls waiting on
    // this cancellation.
    std::size_t PendingCallbacks() const;
    CancellationToken Token() const { return CancellationToken(m_state); }

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

} // namespace engine
