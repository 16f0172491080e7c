#pragma once

#include <functional>

namespace engine {

// The one network thread of the process. The web clients run their sockets, timers and completion
// handlers on it; it starts on first use and stops at process exit. Work posted to it must be quick
// and must never block: it only moves bytes and hands results to waiting callers.
class NetworkThread {
public:
    // Runs the work on the network thread, starting the thread when it is not running.
    static void Post(std::function<void()> work);

    // True when called from the network thread (blocking web calls assert that it is not).
    static bool IsCurrentThread();
    static bool IsRunning();

    // Stops and joins the thread, for tests that check a clean stop. Work that is still pending
    // stays queued and resumes when the thread is started again by the next use. Never call it from
    // the network thread, nor while another thread waits on a blocking web call.
    static void Shutdown();
};

} // namespace engine
