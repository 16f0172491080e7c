#pragma once

#include "engine/loop/AsyncOperation.h"
#include "engine/web/HttpClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebRequestAsyncOperation;

// The body a request received, kept in memory.
class DownloadHandlerBuffer {
public:
    const std::vector<std::uint8_t>& data() const { return m_data; }
    std::string text() const { return std::string(m_data.begin(), m_data.end()); }

private:
    friend class WebRequest;
    std::vector<std::uint8_t> m_data;
};

// An HTTP GET or HEAD whose outcome a coroutine awaits through SendWebRequest().
// Threading: the transfer runs on the network thread; every field the main thread reads is set on
// the main thread just before the operation's Complete(), so reading them needs no lock.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // The numbering is part of the contract: callers compare results with 2 and 3.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static constexpr std::uint64_t DefaultMaxBodyBytes = 256ull * 1024 * 1024;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);

    const std::string& url() const { return m_url; }
    HttpMethod method() const { return m_method; }

    // Before sending only; a name or value HTTP cannot carry is refused with a logged error.
    void SetRequestHeader(std::string name, std::string value);
    // Whole seconds for the whole transfer, redirects included; 0 means no time-out.
    int timeout() const { return m_timeoutSeconds; }
    void SetTimeout(int seconds);
    // A larger body ends the request with DataProcessingError.
    std::uint64_t maxBodyBytes() const { return m_maxBodyBytes; }
    void SetMaxBodyBytes(std::uint64_t bytes) { m_maxBodyBytes = bytes; }

    // Starts the transfer. Sending twice returns the first operation; sending a disposed request
    // returns an operation that is already done, with a ConnectionError.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Ends a pending transfer; it then completes with ConnectionError "Request aborted".
    void Abort();
    // Cancels a pending transfer and lets go of the body. A disposed request's operation never
    // completes and no field of the request changes afterwards. Idempotent.
    void Dispose();

    Result result() const { return m_result; }
    bool isDone() const { return m_result != Result::InProgress; }
    bool isDisposed() const { return m_disposed; }
    const std::string& error() const { return m_error; }
    // The status of the last response after redirects (a refused redirect's own); 0 when none came.
    long responseCode() const { return m_responseCode; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::vector<HttpHeader>& responseHeaders() const { return m_responseHeaders; }
    const DownloadHandlerBuffer& downloadHandler() const { return m_downloadHandler; }
    // Live while the transfer runs, final once it is done.
    std::uint64_t downloadedBytes() const;
    // 0 to 1; stays 0 while the body's length is unknown, 1 once done.
    float downloadProgress() const;

    // PEM certificates trusted for https besides the system's (tests trust their own CA this way).
    static void SetExtraTrustedCaPem(std::string pem);

private:
    struct Key {};

public:
    WebRequest(Key, HttpMethod method, std::string url);

private:
    void OnFinished(HttpResponse response);

    HttpMethod m_method;
    std::string m_url;
    std::vector<HttpHeader> m_requestHeaders;
    int m_timeoutSeconds = 0;
    std::uint64_t m_maxBodyBytes = DefaultMaxBodyBytes;

    bool m_sent = false;
    bool m_disposed = false;
    // Weak on both sides: the pending transfer keeps this request alive until its completion.
    std::weak_ptr<HttpTransfer> m_transfer;
    std::weak_ptr<WebRequestAsyncOperation> m_operation;

    Result m_result = Result::InProgress;
    std::string m_error;
    long m_responseCode = 0;
    std::vector<HttpHeader> m_responseHeaders;
    DownloadHandlerBuffer m_downloadHandler;
};

// Done when its request is; holds the request so that an awaiting coroutine can read it.
class WebRequestAsyncOperation final : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : m_request(std::move(request)) {}

    const std::shared_ptr<WebRequest>& webRequest() const { return m_request; }

private:
    friend class WebRequest;
    void Finish() { Complete(); }

    std::shared_ptr<WebRequest> m_request;
};

} // namespace engine
