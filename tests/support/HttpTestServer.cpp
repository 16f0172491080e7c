#include "tests/support/HttpTestServer.h"

#include "tests/support/TestCertificate.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace support {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

struct Reply {
    HttpTestRoute route;
    bool head = false;
    bool keepAlive = false;
};

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent-decodes a path; nullopt for a broken escape.
std::optional<std::string> DecodePath(std::string_view path)
{
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            decoded += path[i];
            continue;
        }
        if (i + 2 >= path.size() || HexValue(path[i + 1]) < 0 || HexValue(path[i + 2]) < 0)
            return std::nullopt;
        decoded += static_cast<char>(HexValue(path[i + 1]) * 16 + HexValue(path[i + 2]));
        i += 2;
    }
    return decoded;
}

// A relative file path under the root, or nullopt when the path tries to leave it.
std::optional<std::filesystem::path> SafeRelativePath(std::string_view path)
{
    auto decoded = DecodePath(path);
    if (!decoded || decoded->empty() || decoded->front() != '/' || decoded->find('\0') != std::string::npos
        || decoded->find('\\') != std::string::npos)
        return std::nullopt;
    std::filesystem::path relative;
    std::stringstream segments(decoded->substr(1));
    for (std::string segment; std::getline(segments, segment, '/');) {
        if (segment == "..")
            return std::nullopt;
        if (!segment.empty() && segment != ".")
            relative /= segment;
    }
    return relative;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

http::response<http::string_body> BuildResponse(const Reply& reply)
{
    const auto& route = reply.route;
    http::response<http::string_body> response{static_cast<http::status>(route.status), 11};
    for (const auto& [name, value] : route.headers)
        response.set(name, value);
    response.keep_alive(reply.keepAlive);
    if (reply.head) {
        response.content_length(route.body.size());
    } else if (route.chunked) {
        response.body() = route.body;
        response.chunked(true);
    } else {
        response.body() = route.body;
        response.prepare_payload();
    }
    return response;
}

// The header announces the full body; only the first bytes follow.
std::string BuildCutResponse(const Reply& reply)
{
    const auto& route = reply.route;
    std::string text = "HTTP/1.1 " + std::to_string(route.status) + " Cut\r\n";
    for (const auto& [name, value] : route.headers)
        text += name + ": " + value + "\r\n";
    text += "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n";
    text += route.body.substr(0, std::min(*route.cutAfterBytes, route.body.size()));
    return text;
}

struct ServerState {
    HttpTestServerOptions options;
    std::string certificatePem;

    mutable std::mutex mutex;
    std::map<std::string, HttpTestRoute, std::less<>> routes;
    std::map<std::string, std::size_t, std::less<>> counts;

    // Declared before the io_context: sessions that the context destroys still refer to it.
    std::optional<ssl::context> tls;
    asio::io_context context;
    tcp::acceptor acceptor{context};
    std::thread thread;

    Reply Answer(http::verb method, std::string_view target, bool keepAlive)
    {
        const auto path = target.substr(0, target.find('?'));
        Reply reply;
        reply.keepAlive = keepAlive;
        reply.head = method == http::verb::head;
        {
            std::lock_guard lock(mutex);
            ++counts[std::string(path)];
            if (auto found = routes.find(path); found != routes.end()) {
                reply.route = found->second;
                return reply;
            }
        }
        if (method != http::verb::get && method != http::verb::head) {
            reply.route.status = 405;
            return reply;
        }
        auto relative = SafeRelativePath(path);
        if (!relative) {
            reply.route.status = 400;
            return reply;
        }
        std::optional<std::string> contents;
        if (!options.root.empty())
            contents = ReadFile(options.root / *relative);
        if (contents)
            reply.route.body = std::move(*contents);
        else
            reply.route.status = 404;
        return reply;
    }

    void Accept();
};

template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool IsTls = !std::is_same_v<Stream, beast::tcp_stream>;

    template <typename... Args>
    explicit Session(ServerState& server, Args&&... args)
        : m_server(server)
        , m_stream(std::forward<Args>(args)...)
        , m_timer(server.context)
    {
    }

    void Start()
    {
        if constexpr (IsTls)
            m_stream.async_handshake(ssl::stream_base::server, Bind(&Session::OnHandshake));
        else
            ReadRequest();
    }

private:
    template <typename Handler>
    auto Bind(Handler handler)
    {
        return beast::bind_front_handler(handler, this->shared_from_this());
    }

    void OnHandshake(error_code error)
    {
        if (!error)
            ReadRequest();
    }

    void ReadRequest()
    {
        m_parser.emplace();
        m_parser->body_limit(1024 * 1024);
        http::async_read(m_stream, m_buffer, *m_parser, Bind(&Session::OnRead));
    }

    void OnRead(error_code error, std::size_t)
    {
        if (error)
            return Close();
        const auto& request = m_parser->get();
        m_reply = m_server.Answer(request.method(), std::string_view(request.target().data(), request.target().size()),
            request.keep_alive());
        if (m_reply.route.delay.count() > 0) {
            m_timer.expires_after(m_reply.route.delay);
            m_timer.async_wait(Bind(&Session::OnDelayed));
        } else {
            Send();
        }
    }

    void OnDelayed(error_code error)
    {
        if (!error)
            Send();
    }

    void Send()
    {
        const auto& route = m_reply.route;
        if (route.raw || (route.cutAfterBytes && !m_reply.head)) {
            m_raw = route.raw ? *route.raw : BuildCutResponse(m_reply);
            asio::async_write(m_stream, asio::buffer(m_raw), Bind(&Session::OnRawWritten));
            return;
        }
        m_response = BuildResponse(m_reply);
        http::async_write(m_stream, m_response, Bind(&Session::OnWritten));
    }

    void OnRawWritten(error_code, std::size_t) { Close(); }

    void OnWritten(error_code error, std::size_t)
    {
        if (error || !m_reply.keepAlive)
            return Close();
        ReadRequest();
    }

    void Close()
    {
        error_code ignored;
        auto& socket = beast::get_lowest_layer(m_stream).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    ServerState& m_server;
    Stream m_stream;
    asio::steady_timer m_timer;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    Reply m_reply;
    http::response<http::string_body> m_response;
    std::string m_raw;
};

void ServerState::Accept()
{
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error)
            return;
        if (tls)
            std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), *tls)->Start();
        else
            std::make_shared<Session<beast::tcp_stream>>(*this, std::move(socket))->Start();
        Accept();
    });
}

} // namespace

struct HttpTestServer::Impl : ServerState {};

HttpTestServer::HttpTestServer(Options options)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->options = std::move(options);
    if (m_impl->options.transport == Transport::Tls) {
        auto certificate = TestCertificate::ForLocalhost();
        m_impl->certificatePem = certificate.certificatePem;
        m_impl->tls.emplace(ssl::context::tls_server);
        m_impl->tls->use_certificate_chain(asio::buffer(certificate.certificatePem));
        m_impl->tls->use_private_key(asio::buffer(certificate.privateKeyPem), ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address(m_impl->options.address), 0);
    m_impl->acceptor.open(endpoint.protocol());
    m_impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    m_impl->acceptor.bind(endpoint);
    m_impl->acceptor.listen();
    m_impl->Accept();
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->context.run(); });
}

HttpTestServer::~HttpTestServer()
{
    m_impl->context.stop();
    m_impl->thread.join();
}

unsigned short HttpTestServer::port() const
{
    return m_impl->acceptor.local_endpoint().port();
}

std::string HttpTestServer::Url(std::string_view path) const
{
    const char* scheme = m_impl->options.transport == Transport::Tls ? "https" : "http";
    return std::string(scheme) + "://" + m_impl->options.address + ":" + std::to_string(port()) + std::string(path);
}

const std::string& HttpTestServer::certificatePem() const
{
    return m_impl->certificatePem;
}

void HttpTestServer::SetRoute(std::string path, HttpTestRoute route)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->routes[std::move(path)] = std::move(route);
}

HttpTestRoute HttpTestServer::Redirect(unsigned status, std::string location)
{
    HttpTestRoute route;
    route.status = status;
    route.headers.emplace_back("Location", std::move(location));
    return route;
}

std::size_t HttpTestServer::RequestCount(std::string_view path) const
{
    std::lock_guard lock(m_impl->mutex);
    auto found = m_impl->counts.find(path);
    return found == m_impl->counts.end() ? 0 : found->second;
}

unsigned short UnusedLoopbackPort()
{
    asio::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

} // namespace support
