#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from other threads (the network thread's completions). Post is
// thread-safe; the frame loop drains a snapshot once per frame, outside the lock, so a callback
// may post again (it runs next frame).
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted before this call; returns how many ran. Main thread only.
    static size_t Drain();
    // Drops what is queued without running it (a test tearing down its world).
    static void Clear();
};

} // namespace engine
