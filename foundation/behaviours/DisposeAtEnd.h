#pragma once

#include <memory>
#include <utility>

namespace foundation {

// Disposes a web request or bundle download however the scope ends: normally, by a throw, or by
// the coroutine that holds it being stopped.
template<typename Request>
class DisposeAtEnd {
public:
    explicit DisposeAtEnd(std::shared_ptr<Request> request)
        : m_request(std::move(request))
    {
    }
    ~DisposeAtEnd()
    {
        if (m_request)
            m_request->Dispose();
    }
    DisposeAtEnd(const DisposeAtEnd&) = delete;
    DisposeAtEnd& operator=(const DisposeAtEnd&) = delete;

    const std::shared_ptr<Request>& get() const { return m_request; }
    Request* operator->() const { return m_request.get(); }

private:
    std::shared_ptr<Request> m_request;
};

} // namespace foundation
