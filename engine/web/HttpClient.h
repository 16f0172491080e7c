#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

enum class HttpMethod { Get, Head };

struct HttpRequestOptions {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    // Limits the whole transfer, redirects included; zero means no limit.
    std::chrono::milliseconds timeout{0};
    std::uint64_t maxBodyBytes = 256ull * 1024 * 1024;
};

enum class HttpFailure {
    None,           // a complete response arrived (any status)
    Connection,     // bad URL, resolve, connect, TLS, time-out, abort, connection lost mid-response
    Protocol,       // status 400 or above (the response and its body are kept), bad redirects
    DataProcessing, // malformed response or a body over the limit
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    std::string error;
    long status = 0;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    std::string url; // after redirects
};

// One transfer running on the network thread. The byte counts may be read from any thread while it
// runs; Cancel may be called from any thread, more than once, also after the end.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Ends the transfer early; its completion then reports a connection failure "Request aborted".
    virtual void Cancel() = 0;

    std::uint64_t receivedBytes() const { return m_received.load(std::memory_order_relaxed); }
    // The announced body length, 0 while unknown.
    std::uint64_t expectedBytes() const { return m_expected.load(std::memory_order_relaxed); }

protected:
    std::atomic<std::uint64_t> m_received{0};
    std::atomic<std::uint64_t> m_expected{0};
};

// HTTP/1.1 over TCP or TLS (peer certificate and host name verified against the system's CAs and
// one optional extra CA). Redirects (301, 302, 303, 307, 308) are followed up to MaxRedirects times.
class HttpClient {
public:
    static constexpr int MaxRedirects = 8;

    // Runs on the network thread, exactly once per transfer.
    using Completion = std::function<void(HttpResponse)>;

    static std::shared_ptr<HttpTransfer> Start(HttpRequestOptions options, Completion completion);

    // A header HTTP can carry: a token name and a value without control characters. Start drops
    // (and logs) the others, so that nothing a caller passes can split the request.
    static bool IsValidHeader(std::string_view name, std::string_view value);

    // PEM text of one or more certificates trusted besides the system's; empty removes them.
    // Applies to transfers started afterwards.
    static void SetExtraTrustedCaPem(std::string pem);
};

} // namespace engine
