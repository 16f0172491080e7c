/*
 * Carries one HTTP GET or HEAD from its caller to HttpClient and brings the outcome back.
 * SendWebRequest copies the settings into HttpRequestOptions and starts the transfer; the
 * completion does no more than post the response to MainThreadQueue, where OnFinished fills the
 * fields and finishes the operation. Leaving InProgress is what marks a request as done. Dispose
 * cuts this path, and a response that arrives later is dropped.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/loop/MainThreadQueue.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

WebRequest::Result ToResult(HttpFailure failure)
{
    switch (failure) {
    case HttpFailure::None:
        return WebRequest::Result::Success;
    case HttpFailure::Connection:
        return WebRequest::Result::ConnectionError;
    case HttpFailure::Protocol:
        return WebRequest::Result::ProtocolError;
    case HttpFailure::DataProcessing:
        return WebRequest::Result::DataProcessingError;
    }
    // Reached only by a value outside the enumerators; returning InProgress here would leave the
    // request pending for good.
    return WebRequest::Result::ConnectionError;
}

} // namespace

WebRequest::WebRequest(Key, HttpMethod method, std::string url)
    : m_method(method)
    , m_url(std::move(url))
{
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return std::make_shared<WebRequest>(Key{}, HttpMethod::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url)
{
    return std::make_shared<WebRequest>(Key{}, HttpMethod::Head, std::move(url));
}

void WebRequest::SetRequestHeader(std::string name, std::string value)
{
    if (m_sent) {
        Debug::LogError("web request: header " + name + " set after sending " + m_url);
        return;
    }
    if (!HttpClient::IsValidHeader(name, value)) {
        Debug::LogError("web request: header " + name + " has characters HTTP does not allow");
        return;
    }
    // A repeated name keeps its place and first spelling: "Accept" and then "accept" leaves one
    // "Accept" header with the second value.
    auto existing = std::find_if(m_requestHeaders.begin(), m_requestHeaders.end(),
        [&](const HttpHeader& header) { return AsciiEqualsIgnoringCase(header.name, name); });
    if (existing != m_requestHeaders.end())
        existing->value = std::move(value);
    else
        m_requestHeaders.push_back({std::move(name), std::move(value)});
}

void WebRequest::SetTimeout(int seconds)
{
    // Negative values become 0, so -5 means no time-out.
    m_timeoutSeconds = std::max(seconds, 0);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest()
{
    if (m_sent) {
        if (auto operation = m_operation.lock())
            return operation;
        // The caller let the first operation go; a fresh one mirrors the request's state.
        auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
        // OnFinished has already run for a done request and will not finish this operation, so it
        // is finished here.
        if (isDone())
            operation->Finish();
        else
            m_operation = operation;
        return operation;
    }
    m_sent = true;
    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    // No transfer will run to report an outcome, so the result is set here.
    if (m_disposed) {
        Debug::LogError("web request: sent after being disposed: " + m_url);
        m_result = Result::ConnectionError;
        m_error = "Request disposed";
        operation->Finish();
        return operation;
    }
    // Stored before the transfer starts, so that OnFinished can find it.
    m_operation = operation;

    HttpRequestOptions options;
    options.method = m_method;
    options.url = m_url;
    options.headers = m_requestHeaders;
    options.timeout = std::chrono::seconds(m_timeoutSeconds);
    options.maxBodyBytes = m_maxBodyBytes;
    // The captured self keeps the request alive until its response is delivered, even if the
    // caller lets go of it.
    m_transfer = HttpClient::Start(std::move(options), [self = shared_from_this()](HttpResponse response) {
        MainThreadQueue::Post([self, response = std::move(response)]() mutable { self->OnFinished(std::move(response)); });
    });
    return operation;
}

void WebRequest::Abort()
{
    // Changes no field itself; the outcome still arrives through OnFinished. Before sending or
    // after the end there is nothing to lock, and the call does nothing.
    if (auto transfer = m_transfer.lock())
        transfer->Cancel();
}

void WebRequest::Dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (auto transfer = m_transfer.lock())
        transfer->Cancel();
    m_transfer.reset();
    m_downloadHandler.m_data = {};
}

void WebRequest::OnFinished(HttpResponse response)
{
    // A response may already be queued when Dispose runs; it must not refill the fields.
    if (m_disposed)
        return;
    m_transfer.reset();
    m_result = ToResult(response.failure);
    m_error = std::move(response.error);
    m_responseCode = response.status;
    m_responseHeaders = std::move(response.headers);
    m_downloadHandler.m_data = std::move(response.body);
    // Finished last, because a coroutine waiting on the operation reads the fields set above.
    if (auto operation = m_operation.lock())
        operation->Finish();
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const
{
    for (const auto& header : m_responseHeaders) {
        if (AsciiEqualsIgnoringCase(header.name, name))
            return header.value;
    }
    return std::nullopt;
}

std::uint64_t WebRequest::downloadedBytes() const
{
    if (isDone())
        return m_downloadHandler.m_data.size();
    if (auto transfer = m_transfer.lock())
        return transfer->receivedBytes();
    return 0;
}

float WebRequest::downloadProgress() const
{
    if (isDone())
        return 1.0f;
    // The lock keeps the transfer alive for the reads below, and the zero test avoids a division
    // by zero. 50 of 200 bytes gives 0.25.
    auto transfer = m_transfer.lock();
    if (!transfer || transfer->expectedBytes() == 0)
        return 0.0f;
    return std::min(1.0f, static_cast<float>(transfer->receivedBytes()) / static_cast<float>(transfer->expectedBytes()));
}

void WebRequest::SetExtraTrustedCaPem(std::string pem)
{
    HttpClient::SetExtraTrustedCaPem(std::move(pem));
}

} // namespace engine
