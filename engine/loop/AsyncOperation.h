#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Work that finishes later (a web request, a bundle load). It is completed on the main thread;
// a coroutine awaits it with `co_await *operation` (or on a shared_ptr) and resumes in the first
// coroutine step after it is done. Keep operations in a shared_ptr while they are pending.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_done; }
    float progress() const { return m_done ? 1.0f : m_progress; }

    // Called once, on the main thread, when the operation completes (at once when already done).
    void OnCompleted(std::function<void(AsyncOperation&)> callback)
    {
        if (m_done)
            callback(*this);
        else
            m_callbacks.push_back(std::move(callback));
    }

protected:
    void SetProgress(float progress) { m_progress = progress; }

    // Marks the operation done and runs the completion callbacks. Main thread only.
    void Complete()
    {
        if (m_done)
            return;
        m_done = true;
        auto callbacks = std::move(m_callbacks);
        m_callbacks.clear();
        for (auto& callback : callbacks)
            callback(*this);
    }

private:
    bool m_done = false;
    float m_progress = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> m_callbacks;
};

} // namespace engine
