#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

// What the server answers on one path. HEAD gets the same status and headers with the
// Content-Length of the body, and no body.
struct HttpTestRoute {
    unsigned status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // extra ones, e.g. Location
    std::chrono::milliseconds delay{0};                       // waited before the reply
    bool chunked = false;                                     // chunked encoding for GET
    // Announces the whole body but sends only this many bytes of it, then drops the connection.
    std::optional<std::size_t> cutAfterBytes;
    // Bytes sent as they are in place of a reply made from the fields above (a malformed reply).
    std::optional<std::string> raw;
};

struct HttpTestServerOptions {
    enum class Transport { Plain, Tls };
    Transport transport = Transport::Plain;
    std::filesystem::path root; // files served under it; empty serves routes only
    // A loopback address; any of 127.0.0.0/8 works on Linux without setup.
    std::string address = "127.0.0.1";
};

// A static HTTP/1.1 server on a loopback address with an ephemeral port, on a thread of its own. It
// answers GET and HEAD from its routes, then from the files under its root; anything else is 404,
// and a path with a ".." segment is 400. Routes may change while it runs.
class HttpTestServer {
public:
    using Options = HttpTestServerOptions;
    using Transport = Options::Transport;

    HttpTestServer() : HttpTestServer(Options{}) {}
    explicit HttpTestServer(Options options);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    unsigned short port() const;
    // "http://address:port" (or https) followed by the path.
    std::string Url(std::string_view path) const;
    // The certificate a TLS server presents; a client trusts it as a CA. Empty for Plain.
    const std::string& certificatePem() const;

    void SetRoute(std::string path, HttpTestRoute route);
    static HttpTestRoute Redirect(unsigned status, std::string location);

    // Requests received for a path (the query left out), whatever they were answered with.
    std::size_t RequestCount(std::string_view path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A loopback port that nothing listens on (bound and released), for refused connections.
unsigned short UnusedLoopbackPort();

} // namespace support
