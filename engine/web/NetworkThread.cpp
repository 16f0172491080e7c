#include "engine/web/NetworkThread.h"

#include "engine/core/Log.h"
#include "engine/web/detail/NetworkContext.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <openssl/ssl.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

namespace asio = boost::asio;

thread_local bool t_onNetworkThread = false;

class NetworkState {
public:
    // OpenSSL frees the network thread's error queue and random state when the thread exits, but
    // only while it is still initialised. Initialising it here registers its clean-up at exit
    // before this object's destructor, so the clean-up runs after the thread has stopped.
    NetworkState() { OPENSSL_init_ssl(0, nullptr); }
    ~NetworkState() { Stop(); }

    asio::io_context& Context() { return m_io; }
    bool IsRunning() const { return m_running.load(std::memory_order_acquire); }

    void EnsureStarted()
    {
        if (IsRunning() || t_onNetworkThread)
            return;
        std::lock_guard lock(m_mutex);
        if (m_thread.joinable())
            return;
        m_io.restart();
        m_work.emplace(m_io.get_executor());
        m_thread = std::thread([this] { Run(); });
        m_running.store(true, std::memory_order_release);
    }

    // The lock is held while joining so that no start can overlap a stop; the network thread
    // itself never takes it (EnsureStarted returns early there).
    void Stop()
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_running.store(false, std::memory_order_release);
        m_work.reset();
        m_io.stop();
        m_thread.join();
    }

private:
    void Run()
    {
        t_onNetworkThread = true;
        for (;;) {
            try {
                m_io.run();
                break;
            } catch (const std::exception& error) {
                Debug::LogError(std::string("Network thread: a handler threw: ") + error.what());
            } catch (...) {
                Debug::LogError("Network thread: a handler threw an unknown exception");
            }
        }
    }

    std::mutex m_mutex;
    std::atomic<bool> m_running{false};
    asio::io_context m_io{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> m_work;
    std::thread m_thread;
};

NetworkState& State()
{
    static NetworkState state;
    return state;
}

} // namespace

namespace detail {

asio::io_context& NetworkContext()
{
    NetworkState& state = State();
    state.EnsureStarted();
    return state.Context();
}

} // namespace detail

void NetworkThread::Post(std::function<void()> work)
{
    asio::post(detail::NetworkContext(), std::move(work));
}

bool NetworkThread::IsCurrentThread() { return t_onNetworkThread; }

bool NetworkThread::IsRunning() { return State().IsRunning(); }

void NetworkThread::Shutdown()
{
    if (t_onNetworkThread) {
        Debug::LogError("NetworkThread::Shutdown called from the network thread; ignored");
        return;
    }
    State().Stop();
}

} // namespace engine
