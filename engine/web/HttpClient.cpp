/*
 * Fetches a URL with GET or HEAD over HTTP or HTTPS and hands the result to a completion. Start
 * posts a Transfer to the network context, where each asynchronous step starts the next: resolve,
 * connect, TLS handshake if needed, write, read the header, read the body. A redirect goes back to
 * StartHop with a fresh connection. Success, failure, time-out and abort all end in Finish, which
 * runs once and calls the completion. The TLS context is shared by the transfers and rebuilt when
 * the extra CA changes.
 */
#include "engine/web/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/web/detail/NetworkContext.h"
#include "engine/web/detail/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>
#include <string_view>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <openssl/ssl.h>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

constexpr std::string_view UserAgent = "GameClient/1.0";
constexpr std::uint32_t HeaderLimit = 64 * 1024;

// ---- URLs ------------------------------------------------------------------------------------

using Url = detail::WebAddress;

// Gives nullopt for an address that does not parse; the reason is dropped, since StartHop words
// its own message.
std::optional<Url> ParseUrl(std::string_view text)
{
    std::string why;
    return detail::ParseWebAddress(text, detail::kHttpAddress, why);
}

// The absolute URL a Location header names, relative to the URL that answered with it.
std::optional<std::string> ResolveLocation(const Url& base, std::string_view location)
{
    while (!location.empty() && (location.front() == ' ' || location.front() == '\t'))
        location.remove_prefix(1);
    while (!location.empty() && (location.back() == ' ' || location.back() == '\t'))
        location.remove_suffix(1);
    if (location.empty())
        return std::nullopt;

    const auto colon = location.find(':');
    // A colon counts as the end of a scheme only ahead of the first '/', '?' or '#': "x:y"
    // qualifies, "a/b:c" does not.
    if (colon != std::string_view::npos && colon < location.find_first_of("/?#"))
        return std::string(location); // carries its own scheme
    if (location.starts_with("//"))
        return base.scheme + ":" + std::string(location);
    if (location.front() == '/')
        return base.Origin() + std::string(location);
    // The base path without its query: "/a/b?x=1" gives "/a/b"; with no '?', find returns npos and
    // the whole target is taken.
    const std::string_view path = std::string_view(base.target).substr(0, base.target.find('?'));
    if (location.front() == '?')
        return base.Origin() + std::string(path) + std::string(location);
    if (location.front() == '#')
        return base.Origin() + base.target;
    // Replaces what follows the last '/': from "/a/b", "c" becomes "/a/c".
    return base.Origin() + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(location);
}

// Other 3xx codes, such as 304, are handed to the caller as ordinary replies.
bool IsRedirect(unsigned status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Parses the text without a lookup, so a host name such as "localhost" gives false.
bool IsIpAddress(const std::string& host)
{
    error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

// ---- TLS -------------------------------------------------------------------------------------

struct TlsState {
    // Guards both fields below; the context is set up on the network thread while
    // SetExtraTrustedCaPem can be called from another.
    std::mutex mutex;
    std::string extraPem;
    std::shared_ptr<ssl::context> context; // rebuilt lazily after the extra CA changes
};

TlsState& Tls()
{
    static TlsState state;
    return state;
}

// Returns null when TLS cannot be set up; ClientTlsContext then keeps no context and tries again
// for the next connection.
std::shared_ptr<ssl::context> MakeTlsContext(const std::string& extraPem)
{
    try {
        auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
        context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2
            | ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        error_code error;
        context->set_default_verify_paths(error);
        if (error)
            Debug::LogWarning("http: the system's certificate authorities are unavailable: " + error.message());
        if (!extraPem.empty()) {
            context->add_certificate_authority(asio::buffer(extraPem), error);
            if (error)
                Debug::LogError("http: the extra trusted certificate is not valid PEM: " + error.message());
        }
        // Without this a client accepts whatever certificate the server shows.
        context->set_verify_mode(ssl::verify_peer);
        return context;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("http: cannot set up TLS: ") + error.what());
        return nullptr;
    }
}

std::shared_ptr<ssl::context> ClientTlsContext()
{
    auto& state = Tls();
    std::lock_guard lock(state.mutex);
    if (!state.context)
        state.context = MakeTlsContext(state.extraPem);
    return state.context;
}

// ---- One transfer ----------------------------------------------------------------------------

// Lives on the network thread, kept alive by its pending operations. Every handler returns at once
// when the transfer has finished, so a late completion after an abort or a time-out is harmless.
class Transfer final : public HttpTransfer, public std::enable_shared_from_this<Transfer> {
    // Binds a step to this transfer, which stays alive while the step is pending. Defined first,
    // since the steps below need its deduced return type.
    template <typename... Args>
    auto Bind(void (Transfer::*step)(Args...))
    {
        // The captured shared pointer is what keeps the transfer alive. It needs a Transfer owned
        // by a shared_ptr, so no step can be bound in the constructor.
        return [self = shared_from_this(), step](Args... args) {
            self->Guard([&] { ((*self).*step)(std::forward<Args>(args)...); });
        };
    }

    // A step that throws (a library refusing an oversized header, memory running out) fails the
    // transfer instead of leaving it pending forever.
    template <typename Step>
    void Guard(Step&& step)
    {
        try {
            step();
        } catch (const std::exception& error) {
            Fail(HttpFailure::Connection, std::string("request failed: ") + error.what());
        }
    }

public:
    Transfer(asio::io_context& context, HttpRequestOptions options, HttpClient::Completion completion)
        : m_context(context)
        , m_options(std::move(options))
        , m_completion(std::move(completion))
        , m_resolver(context)
        , m_deadline(context)
    {
    }

    void Begin()
    {
        Guard([this] {
            if (m_finished)
                return;
            // Armed once for the whole transfer, so redirects share the time; zero or less means
            // no limit.
            if (m_options.timeout.count() > 0) {
                m_deadline.expires_after(m_options.timeout);
                m_deadline.async_wait(Bind(&Transfer::OnDeadline));
            }
            StartHop(m_options.url);
        });
    }

    void Cancel() override
    {
        // Posted, since the state is only touched on the network thread. Does nothing if the
        // transfer has ended by then.
        asio::post(m_context, [self = shared_from_this()] { self->Fail(HttpFailure::Connection, "Request aborted"); });
    }

private:
    using PlainStream = beast::tcp_stream;
    using TlsStream = beast::ssl_stream<beast::tcp_stream>;
    using Parser = http::response_parser<http::vector_body<std::uint8_t>>;

    template <typename Operation>
    void WithStream(Operation&& operation)
    {
        if (m_tls)
            operation(*m_tls);
        else
            operation(*m_plain);
    }

    void OnDeadline(error_code error)
    {
        if (!error)
            Fail(HttpFailure::Connection, "Request timeout");
    }

    void StartHop(const std::string& address)
    {
        auto url = ParseUrl(address);
        if (!url) {
            // With no redirect followed yet the caller's own URL is bad; later ones came from a
            // server, and Protocol makes Fail report that server's status.
            if (m_redirects == 0)
                Fail(HttpFailure::Connection, "invalid URL: " + address);
            else
                Fail(HttpFailure::Protocol, "redirect to an unusable URL: " + address);
            return;
        }
        // No operation is pending on the previous hop's connection here, so it may be dropped.
        m_plain.reset();
        m_tls.reset();
        // Bytes read ahead from the previous server must not be parsed as the next one's reply.
        m_buffer.clear();
        m_url = std::move(*url);
        m_address = address;
        m_resolver.async_resolve(m_url->host, m_url->port, Bind(&Transfer::OnResolved));
    }

    void OnResolved(error_code error, const tcp::resolver::results_type& endpoints)
    {
        if (m_finished)
            return;
        if (error)
            return Fail(HttpFailure::Connection, "cannot resolve host " + m_url->host + ": " + error.message());
        if (m_url->secure) {
            auto context = ClientTlsContext();
            if (!context)
                return Fail(HttpFailure::Connection, "TLS is unavailable");
            m_tls = std::make_unique<TlsStream>(m_context, *context);
            // Server name indication carries host names only, never address literals.
            if (!IsIpAddress(m_url->host) && SSL_set_tlsext_host_name(m_tls->native_handle(), m_url->host.c_str()) != 1)
                return Fail(HttpFailure::Connection, "cannot set the TLS server name");
            // Chain verification alone would accept a valid certificate for another host; this
            // ties it to the host asked for, and has to be set before the handshake.
            m_tls->set_verify_callback(ssl::host_name_verification(m_url->host));
            beast::get_lowest_layer(*m_tls).async_connect(endpoints, Bind(&Transfer::OnConnected));
        } else {
            m_plain = std::make_unique<PlainStream>(m_context);
            m_plain->async_connect(endpoints, Bind(&Transfer::OnConnected));
        }
    }

    void OnConnected(error_code error, const tcp::endpoint&)
    {
        if (m_finished)
            return;
        if (error)
            return Fail(HttpFailure::Connection, "cannot connect to " + m_url->authority + ": " + error.message());
        if (m_tls)
            m_tls->async_handshake(ssl::stream_base::client, Bind(&Transfer::OnHandshake));
        else
            SendRequest();
    }

    void OnHandshake(error_code error)
    {
        if (m_finished)
            return;
        if (error) {
            std::string detail = error.message();
            // The handshake error alone does not say why a certificate was refused; the
            // verification result does, for instance that it has expired.
            const long verification = SSL_get_verify_result(m_tls->native_handle());
            if (verification != X509_V_OK)
                detail += std::string(" (") + X509_verify_cert_error_string(verification) + ")";
            return Fail(HttpFailure::Connection, "TLS handshake with " + m_url->host + " failed: " + detail);
        }
        SendRequest();
    }

    void SendRequest()
    {
        // Clears the previous hop's fields. The request is a member because async_write reads it
        // until OnWritten runs.
        m_request = {};
        m_request.method(m_options.method == HttpMethod::Head ? http::verb::head : http::verb::get);
        m_request.target(m_url->target);
        m_request.version(11);
        m_request.set(http::field::host, m_url->authority);
        m_request.set(http::field::user_agent, UserAgent);
        m_request.set(http::field::accept, "*/*");
        // Each hop uses a connection of its own; telling the server lets it let go at once.
        m_request.set(http::field::connection, "close");
        // `set` replaces, so a caller's header overrides the defaults above, and of two with the
        // same name the last one wins.
        for (const auto& header : m_options.headers)
            m_request.set(header.name, header.value);
        WithStream([this](auto& stream) { http::async_write(stream, m_request, Bind(&Transfer::OnWritten)); });
    }

    void OnWritten(error_code error, std::size_t)
    {
        if (m_finished)
            return;
        if (error)
            return Fail(HttpFailure::Connection, "cannot send the request: " + error.message());
        ReadHeader();
    }

    void ReadHeader()
    {
        // A parser handles a single message, so an interim reply and each hop need a new one.
        m_parser.emplace();
        m_parser->header_limit(HeaderLimit);
        m_parser->body_limit(m_options.maxBodyBytes);
        // A HEAD reply may announce a Content-Length without sending a body; without this the
        // parser would wait for it.
        if (m_request.method() == http::verb::head)
            m_parser->skip(true);
        WithStream([this](auto& stream) {
            http::async_read_header(stream, m_buffer, *m_parser, Bind(&Transfer::OnHeader));
        });
    }

    void OnHeader(error_code error, std::size_t)
    {
        if (m_finished)
            return;
        if (error)
            return FailRead(error);
        const auto& header = m_parser->get();
        const unsigned status = header.result_int();
        m_lastStatus = status;
        // For example 103 / 100 is 1, so another header is read, from m_buffer first, where its
        // bytes may already be. 101 is final and passes on.
        if (status / 100 == 1 && status != 101)
            return ReadHeader(); // an interim reply precedes the real one

        if (IsRedirect(status)) {
            const auto location = header[http::field::location];
            // A redirect status without a Location falls through and is delivered as an ordinary
            // reply.
            if (!location.empty()) {
                // Checked before counting: MaxRedirects redirects are followed and the next one
                // fails.
                if (m_redirects == HttpClient::MaxRedirects)
                    return Fail(HttpFailure::Protocol, "too many redirects");
                auto next = ResolveLocation(*m_url, std::string_view(location.data(), location.size()));
                if (!next)
                    return Fail(HttpFailure::Protocol, "redirect without a usable location");
                ++m_redirects;
                return StartHop(*next);
            }
        }

        // Not for HEAD, whose length describes a body that does not come. A chunked reply has no
        // length and leaves m_expected as it was.
        if (auto length = m_parser->content_length(); length && m_request.method() != http::verb::head)
            m_expected.store(*length, std::memory_order_relaxed);
        if (m_parser->is_done())
            return Succeed();
        ReadBody();
    }

    void ReadBody()
    {
        WithStream([this](auto& stream) {
            http::async_read_some(stream, m_buffer, *m_parser, Bind(&Transfer::OnBody));
        });
    }

    void OnBody(error_code error, std::size_t)
    {
        if (m_finished)
            return;
        // The body vector holds everything received so far, so this stores a running total, and it
        // does so even when the read failed.
        m_received.store(m_parser->get().body().size(), std::memory_order_relaxed);
        if (error)
            return FailRead(error);
        if (m_parser->is_done())
            return Succeed();
        ReadBody();
    }

    // Sorts a read error into a failure kind. The order matters: body_limit, partial_message and
    // end_of_stream belong to the same category as the parser's syntax errors, so they must be
    // tested before the category check.
    void FailRead(error_code error)
    {
        if (error == http::error::body_limit)
            return Fail(HttpFailure::DataProcessing,
                "response body is larger than the limit of " + std::to_string(m_options.maxBodyBytes) + " bytes");
        // need_eof is true only when the reply gave neither a length nor chunks; with a
        // Content-Length, the same truncation is an incomplete response.
        if (error == ssl::error::stream_truncated && m_parser->need_eof()) {
            // A TLS peer that ends a body delimited by the end of the connection without a close
            // notification: the body is as complete as the server meant it.
            error_code eofError;
            m_parser->put_eof(eofError);
            if (!eofError && m_parser->is_done())
                return Succeed();
        }
        if (error == http::error::partial_message || error == http::error::end_of_stream || error == asio::error::eof
            || error == asio::error::connection_reset || error == ssl::error::stream_truncated)
            return Fail(HttpFailure::Connection, "connection closed before the response was complete");
        if (error.category() == http::make_error_code(http::error::bad_version).category())
            return Fail(HttpFailure::DataProcessing, "malformed response: " + error.message());
        Fail(HttpFailure::Connection, "receiving the response failed: " + error.message());
    }

    void Succeed()
    {
        // Moves the message out of the parser, so the parser must not be read after this.
        auto message = m_parser->release();
        HttpResponse response;
        response.status = static_cast<long>(message.result_int());
        for (const auto& field : message)
            response.headers.push_back({std::string(field.name_string()), std::string(field.value())});
        response.body = std::move(message.body());
        response.url = m_address;
        m_received.store(response.body.size(), std::memory_order_relaxed);
        if (response.status >= 400) {
            std::string reason(message.reason());
            // The reason phrase may be empty; the standard one fills in, giving for example
            // "HTTP/1.1 404 Not Found".
            if (reason.empty())
                reason = std::string(http::obsolete_reason(message.result()));
            response.failure = HttpFailure::Protocol;
            response.error = "HTTP/1.1 " + std::to_string(response.status) + " " + reason;
        }
        Finish(std::move(response));
    }

    // Ends the transfer without a body. The first ending wins: a step that throws after Finish, or
    // an abort arriving late, returns here.
    void Fail(HttpFailure failure, std::string error)
    {
        if (m_finished)
            return;
        HttpResponse response;
        response.failure = failure;
        response.error = std::move(error);
        // A refused redirect still reports the status that asked for it.
        if (failure == HttpFailure::Protocol)
            response.status = static_cast<long>(m_lastStatus);
        response.url = m_address.empty() ? m_options.url : m_address;
        Finish(std::move(response));
    }

    void Finish(HttpResponse response)
    {
        // Set first, so handlers that the calls below end with an error return at once.
        m_finished = true;
        m_deadline.cancel();
        m_resolver.cancel();
        // Closing makes pending operations end with an error; the streams themselves live on
        // until those handlers have run and released this transfer.
        error_code ignored;
        if (m_tls)
            beast::get_lowest_layer(*m_tls).socket().close(ignored);
        if (m_plain)
            m_plain->socket().close(ignored);
        // Taken out of the member first, so whatever it captured is released when this call ends
        // and not when the last pending handler does.
        auto completion = std::move(m_completion);
        m_completion = nullptr;
        if (!completion)
            return;
        try {
            completion(std::move(response));
        } catch (const std::exception& exception) {
            Debug::LogError(std::string("http: completion failed: ") + exception.what());
        } catch (...) {
            Debug::LogError("http: completion failed with an unknown exception");
        }
    }

    asio::io_context& m_context;
    HttpRequestOptions m_options;
    HttpClient::Completion m_completion;
    tcp::resolver m_resolver;
    asio::steady_timer m_deadline;
    std::optional<Url> m_url;
    std::string m_address;
    std::unique_ptr<PlainStream> m_plain;
    // At most one of m_plain and m_tls is set; a set m_tls selects TLS in OnConnected and
    // WithStream.
    std::unique_ptr<TlsStream> m_tls;
    beast::flat_buffer m_buffer;
    http::request<http::empty_body> m_request;
    std::optional<Parser> m_parser;
    int m_redirects = 0;
    unsigned m_lastStatus = 0;
    bool m_finished = false;
};

} // namespace

// A name needs at least one character from HTTP's token set, so "X-Id" passes and "X Id" does not.
// A value may be empty; refusing control characters keeps a line break from starting another
// header line.
bool HttpClient::IsValidHeader(std::string_view name, std::string_view value)
{
    static constexpr std::string_view TokenSymbols = "!#$%&'*+-.^_`|~";
    const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || TokenSymbols.find(static_cast<char>(c)) != std::string_view::npos;
    });
    const bool valueOk = std::all_of(value.begin(), value.end(), [](unsigned char c) {
        return c == '\t' || (c >= 0x20 && c != 0x7f);
    });
    return nameOk && valueOk;
}

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequestOptions options, Completion completion)
{
    // A bad header is dropped and the request still goes out. Only the name is logged, not the
    // value.
    std::erase_if(options.headers, [](const HttpHeader& header) {
        if (IsValidHeader(header.name, header.value))
            return false;
        Debug::LogError("http: dropped a request header with characters HTTP does not allow: " + header.name);
        return true;
    });
    auto& context = detail::NetworkContext();
    auto transfer = std::make_shared<Transfer>(context, std::move(options), std::move(completion));
    // Begin runs on the network thread, so a bad URL, too, is reported through the completion and
    // not by Start.
    asio::post(context, [transfer] { transfer->Begin(); });
    return transfer;
}

void HttpClient::SetExtraTrustedCaPem(std::string pem)
{
    auto& state = Tls();
    std::lock_guard lock(state.mutex);
    state.extraPem = std::move(pem);
    // The next TLS connection builds a new context with this PEM, which replaces the earlier one;
    // connections already open keep theirs.
    state.context.reset();
}

} // namespace engine
