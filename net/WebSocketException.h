#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace net {

// What the transport throws at the caller of an operation. Asynchronous failures are never thrown:
// they arrive as events.
class WebSocketException : public std::runtime_error {
public:
    WebSocketException()
        : WebSocketException(std::string())
    {
    }
    explicit WebSocketException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message)
        , m_inner(std::move(inner))
    {
    }

    // The failure underneath, when there is one.
    const std::exception_ptr& Inner() const { return m_inner; }
    virtual const char* Kind() const { return "WebSocketException"; }

private:
    std::exception_ptr m_inner;
};

// A bad argument.
class WebSocketArgumentException : public WebSocketException {
public:
    using WebSocketException::WebSocketException;
    const char* Kind() const override { return "WebSocketArgumentException"; }
};

// An operation that the current state forbids.
class WebSocketStateException : public WebSocketException {
public:
    using WebSocketException::WebSocketException;
    const char* Kind() const override { return "WebSocketStateException"; }
};

// The engine's WebSocket client failed; the inner exception carries its error text.
class WebSocketFailureException : public WebSocketException {
public:
    using WebSocketException::WebSocketException;
    const char* Kind() const override { return "WebSocketFailureException"; }
};

class WebSocketErrors {
public:
    WebSocketErrors() = delete;

    // The exception for a numeric transport error code (-1 to -7; any other code is an unknown
    // failure), carrying the given inner exception.
    static std::exception_ptr FromCode(int code, std::exception_ptr inner = nullptr);
    // "<kind>: <message>", then the inner failure's message in brackets, for the log.
    static std::string Describe(const std::exception& exception);
};

} // namespace net
