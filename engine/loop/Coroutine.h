#pragma once

#include "engine/loop/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineTask;

// A coroutine that the frame loop steps: the body of StartCoroutine. Inside, `co_await` one of
// the waits below, an AsyncOperation, or another Routine (which runs to its end before the caller
// goes on; its exception reaches the caller). The Routine object owns its frame: destroying it
// (stopping the coroutine) destroys the frame and everything on it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept { }
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept { }
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle)
        : m_handle(handle)
    {
    }
    Routine(Routine&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    Handle handle() const { return m_handle; }

    // Awaiting a routine runs it as part of the caller.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{m_handle}; }
    NestedAwaiter operator co_await() & noexcept { return NestedAwaiter{m_handle}; }

private:
    void Reset()
    {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle;
};

// The handle StartCoroutine returns; empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id)
        : m_id(id)
    {
    }
    std::uint64_t id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }
    // True while the routine has not finished and has not been stopped.
    bool IsRunning() const;
    bool operator==(const Coroutine&) const = default;

private:
    std::uint64_t m_id = 0;
};

// Resumes in the next frame's coroutine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

// Resumes once the scaled game time has advanced by the given seconds (never in the same frame).
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds)
        : seconds(seconds)
    {
    }
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

// Resumes once real time has advanced by the given seconds, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds)
        : seconds(seconds)
    {
    }
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

// Resumes at the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

// Resumes in the first coroutine step in which the predicate holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate)
        : predicate(std::move(predicate))
    {
    }
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate)
        : predicate(std::move(predicate))
    {
    }
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

// Awaiting an asynchronous operation: resumes in the first coroutine step after it is done.
struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->isDone(); }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

template<typename T>
    requires std::is_base_of_v<AsyncOperation, T>
AsyncOperationAwaiter operator co_await(const std::shared_ptr<T>& operation)
{
    return AsyncOperationAwaiter{operation};
}

inline AsyncOperationAwaiter operator co_await(AsyncOperation& operation)
{
    return AsyncOperationAwaiter{operation.shared_from_this()};
}

} // namespace engine
