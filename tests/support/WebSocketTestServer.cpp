/*
 * Runs a scriptable WebSocket server on one io_context served by one background thread. An
 * accepted connection becomes a ServerSession, which goes through an optional TLS handshake, the
 * HTTP upgrade request and then a loop of message reads. Outgoing frames, closes and drops are
 * posted to that thread and written one after another from a queue, so the queue needs no lock.
 * What tests observe (messages, close frames, sessions) sits in Impl's lists under one mutex, and
 * a condition variable wakes the Wait calls.
 */
#include "tests/support/WebSocketTestServer.h"

#include "engine/web/detail/SocketStream.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace support {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

} // namespace

class WebSocketTestServer::Impl {
public:
    class ServerSession;

    explicit Impl(Options options)
        : m_options(std::move(options))
        , m_acceptor(m_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
    {
        // The TLS context has to exist before Accept, which builds the first session at once; that
        // session takes the Tls() pointer in its constructor.
        if (m_options.certificate) {
            m_tls.emplace(asio::ssl::context::tls_server);
            m_tls->use_certificate_chain(asio::buffer(m_options.certificate->certificatePem));
            m_tls->use_private_key(asio::buffer(m_options.certificate->privateKeyPem), asio::ssl::context::pem);
        }
        // The accept is started before the thread, because run returns at once when the io_context
        // has no work.
        Accept();
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~Impl()
    {
        // stop makes run return without finishing pending operations, such as a stalled client's.
        // After the join no handler runs any more, so the sessions can be released while m_io,
        // which their sockets need, still exists.
        m_io.stop();
        m_thread.join();
        std::lock_guard lock(m_mutex);
        m_sessions.clear();
        m_accepted.clear();
    }

    const Options& GetOptions() const { return m_options; }
    asio::io_context& Io() { return m_io; }
    asio::ssl::context* Tls() { return m_tls ? &*m_tls : nullptr; }
    std::uint16_t Port() const { return m_acceptor.local_endpoint().port(); }

    // Notifies after releasing the lock, so that a woken waiter does not block on it again. The
    // change must not call another method that locks m_mutex, which is not recursive.
    template <class F>
    void Update(F&& change)
    {
        {
            std::lock_guard lock(m_mutex);
            change();
        }
        m_changed.notify_all();
    }

    // The predicate runs with m_mutex held, so it reads the lists directly and must not call
    // Received or Closes. It is tested before the first wait: a count already reached gives true
    // even with a zero time-out.
    template <class F>
    bool WaitUntil(std::chrono::milliseconds timeout, F&& done) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, done);
    }

    void RecordSession(std::shared_ptr<ServerSession> session)
    {
        Update([&] { m_sessions.push_back(std::move(session)); });
    }

    void RecordMessage(Message message)
    {
        Update([&] { m_received.push_back(std::move(message)); });
    }

    void RecordClose(CloseFrame frame)
    {
        Update([&] { m_closes.push_back(std::move(frame)); });
    }

    std::vector<Message> Received() const
    {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    std::vector<CloseFrame> Closes() const
    {
        std::lock_guard lock(m_mutex);
        return m_closes;
    }

    std::shared_ptr<Session> SessionAt(std::size_t index) const;
    bool WaitForMessages(std::size_t count, std::chrono::milliseconds timeout) const
    {
        return WaitUntil(timeout, [&] { return m_received.size() >= count; });
    }
    bool WaitForCloses(std::size_t count, std::chrono::milliseconds timeout) const
    {
        return WaitUntil(timeout, [&] { return m_closes.size() >= count; });
    }
    bool WaitForSessions(std::size_t count, std::chrono::milliseconds timeout) const
    {
        return WaitUntil(timeout, [&] { return m_sessions.size() >= count; });
    }

private:
    void Accept();

    const Options m_options;
    asio::io_context m_io{1};
    std::optional<asio::ssl::context> m_tls;
    tcp::acceptor m_acceptor;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Message> m_received;
    std::vector<CloseFrame> m_closes;
    // Sessions in the order their upgrades finished, which can differ from the order of
    // connecting. SessionAt indexes this list.
    std::vector<std::shared_ptr<ServerSession>> m_sessions;
    // Every accepted connection, upgraded or not, so that the server's end closes them all.
    std::vector<std::shared_ptr<ServerSession>> m_accepted;
};

// One connection, kept alive by the server's lists and by the shared pointer its pending handlers
// capture. The handlers run on the server's single thread and so do not overlap.
class WebSocketTestServer::Impl::ServerSession final : public Session,
                                                       public std::enable_shared_from_this<ServerSession> {
public:
    explicit ServerSession(Impl& server)
        : m_server(server)
        , m_ws(server.Io(), server.Tls())
    {
        // With auto-fragmenting off, one write call gives one frame, which SendFragmented relies
        // on. The maximum of 0 below lifts Beast's limit on message size.
        m_ws.auto_fragment(false);
        m_ws.read_message_max(0);
        // Remembers a close frame even if the read then ends with another error. The raw pointer
        // is enough, as the stream is a member; a shared one would form a cycle and keep the
        // session alive.
        m_ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            m_closeFrameSeen = m_closeFrameSeen || kind == websocket::frame_type::close;
        });
    }

    tcp::socket& Socket() { return m_ws.next_layer().Socket(); }

    void Start()
    {
        // m_accepted still holds the session, so the client sees an open connection that stays
        // silent.
        if (m_server.GetOptions().handshake == Handshake::Stall)
            return;
        if (auto* tls = m_ws.next_layer().Tls()) {
            tls->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](const ErrorCode& error) {
                if (!error)
                    self->ReadRequest();
            });
            return;
        }
        ReadRequest();
    }

    void SendBinary(std::span<const std::uint8_t> data) override { Queue(Frame(data, true, true)); }

    void SendText(std::string_view text) override
    {
        Queue(Frame({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, false, true));
    }

    void SendFragmented(std::span<const std::uint8_t> data, std::size_t frameBytes, bool binary) override
    {
        // A size of 0 becomes 1, since a step of 0 would never advance. With 10 bytes and a size
        // of 4 the frames hold 4, 4 and 2 bytes, and the last one ends the message.
        const std::size_t step = std::max<std::size_t>(frameBytes, 1);
        std::vector<Outgoing> frames;
        std::size_t offset = 0;
        // The body runs once even for empty data, so an empty message still goes out as one empty
        // final frame.
        do {
            const std::size_t size = std::min(step, data.size() - offset);
            frames.push_back(Frame(data.subspan(offset, size), binary, offset + size == data.size()));
            offset += size;
        } while (offset < data.size());
        // Queued together, so that no other thread's message lands between the frames.
        Queue(std::move(frames));
    }

    void Close(int status, std::string_view reason) override
    {
        Outgoing close;
        close.kind = Outgoing::Kind::Close;
        close.closeFrame = websocket::close_reason(static_cast<std::uint16_t>(status));
        // A close frame has room for 123 bytes of reason, so a longer one is cut to what the
        // fixed-size string holds.
        close.closeFrame.reason.assign(reason.data(), std::min<std::size_t>(reason.size(), close.closeFrame.reason.max_size()));
        Queue(std::move(close));
    }

    void CloseWithoutStatus() override
    {
        Outgoing close;
        close.kind = Outgoing::Kind::Close;
        Queue(std::move(close));
    }

    void Drop() override
    {
        Outgoing drop;
        drop.kind = Outgoing::Kind::Drop;
        Queue(std::move(drop));
    }

    const std::string& Target() const override { return m_target; }

private:
    struct Outgoing {
        enum class Kind { Frame, Close, Drop } kind = Kind::Frame;
        std::vector<std::uint8_t> data;
        bool binary = true;
        bool endOfMessage = true;
        websocket::close_reason closeFrame;
    };

    // Copies the bytes, because the write happens later on the server's thread, when the caller's
    // span may be gone.
    static Outgoing Frame(std::span<const std::uint8_t> data, bool binary, bool endOfMessage)
    {
        return Outgoing{Outgoing::Kind::Frame, {data.begin(), data.end()}, binary, endOfMessage, {}};
    }

    void ReadRequest()
    {
        http::async_read(m_ws.next_layer(), m_buffer, m_request,
            [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                if (!error)
                    self->OnRequest();
            });
    }

    void OnRequest()
    {
        m_target = std::string(m_request.target());
        // A request that is not an upgrade gets the 403 even in Accept mode. The handler's copy of
        // the shared pointer keeps the response alive until the write ends.
        if (m_server.GetOptions().handshake == Handshake::Refuse || !websocket::is_upgrade(m_request)) {
            auto response = std::make_shared<http::response<http::string_body>>(http::status::forbidden, 11);
            response->body() = "no upgrade";
            response->prepare_payload();
            http::async_write(m_ws.next_layer(), *response,
                [self = shared_from_this(), response](const ErrorCode&, std::size_t) {
                    self->m_ws.next_layer().Close();
                });
            return;
        }
        m_ws.async_accept(m_request, [self = shared_from_this()](const ErrorCode& error) {
            if (!error)
                self->OnUpgraded();
        });
    }

    void OnUpgraded()
    {
        // Recorded before onConnect runs, so WaitForSessions can succeed while onConnect is still
        // working. Reading starts last, so frames queued by onConnect go ahead of replies from
        // onMessage.
        m_server.RecordSession(shared_from_this());
        if (const auto& onConnect = m_server.GetOptions().onConnect)
            onConnect(*this);
        if (m_server.GetOptions().readMessages)
            ReadMessage();
    }

    void ReadMessage()
    {
        m_ws.async_read(m_buffer, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
            self->OnMessage(error);
        });
    }

    void OnMessage(const ErrorCode& error)
    {
        // The close frame counts even when the TCP teardown after it fails.
        if (error == websocket::error::closed || m_closeFrameSeen)
            RecordPeerClose();
        if (error)
            return;
        const auto bytes = m_buffer.data();
        const auto* begin = static_cast<const std::uint8_t*>(bytes.data());
        Message message{{begin, begin + bytes.size()}, m_ws.got_binary()};
        // The bytes were copied above because consume discards them; without it the next read
        // would append to this message.
        m_buffer.consume(m_buffer.size());
        // Recorded before the handler runs, so a client that has the reply can count on Received
        // containing its message.
        m_server.RecordMessage(message);
        if (const auto& onMessage = m_server.GetOptions().onMessage)
            onMessage(*this, message);
        ReadMessage();
    }

    // The peer's close frame reaches the pending read, or, when the server started the close,
    // possibly the close operation instead.
    void RecordPeerClose()
    {
        // The read and the close operation can both report the same close frame; the flag turns
        // the second report into a no-op.
        if (std::exchange(m_closeRecorded, true))
            return;
        const websocket::close_reason& frame = m_ws.reason();
        CloseFrame close;
        if (frame.code != websocket::close_code::none)
            close.status = frame.code;
        close.reason = std::string(frame.reason.data(), frame.reason.size());
        m_server.RecordClose(std::move(close));
    }

    void Queue(Outgoing outgoing)
    {
        std::vector<Outgoing> one;
        one.push_back(std::move(outgoing));
        Queue(std::move(one));
    }

    void Queue(std::vector<Outgoing> outgoing)
    {
        // Posting moves the queue access to the server's thread, whichever thread calls, and the
        // captured pointer keeps the session alive until then.
        asio::post(m_server.Io(), [self = shared_from_this(), outgoing = std::move(outgoing)]() mutable {
            for (Outgoing& next : outgoing)
                self->m_outgoing.push_back(std::move(next));
            self->Pump();
        });
    }

    // Starts the next item unless a write is still running, since Beast allows one at a time. The
    // item stays at the front until OnWritten because the write reads from its data; appending to
    // a deque leaves references to its elements valid.
    void Pump()
    {
        if (m_writing || m_outgoing.empty())
            return;
        Outgoing& next = m_outgoing.front();
        if (next.kind == Outgoing::Kind::Drop) {
            // No write is running here, so nothing still points into the queue. Items queued
            // behind the drop are discarded.
            m_outgoing.clear();
            m_ws.next_layer().Close();
            return;
        }
        m_writing = true;
        if (next.kind == Outgoing::Kind::Close) {
            m_ws.async_close(next.closeFrame, [self = shared_from_this()](const ErrorCode& error) {
                // Success means the peer's close frame has arrived, so it is recorded even when no
                // read is running.
                if (!error)
                    self->RecordPeerClose();
                self->OnWritten();
            });
            return;
        }
        m_ws.binary(next.binary);
        m_ws.async_write_some(next.endOfMessage, asio::buffer(next.data),
            [self = shared_from_this()](const ErrorCode&, std::size_t) { self->OnWritten(); });
    }

    // Failed writes end up here too, and their item is removed all the same, so a Drop queued
    // behind them still gets its turn.
    void OnWritten()
    {
        m_writing = false;
        m_outgoing.pop_front();
        Pump();
    }

    // A plain reference: the server must outlive calls that queue work, even if a test still holds
    // the session.
    Impl& m_server;
    websocket::stream<engine::detail::SocketStream> m_ws;
    beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    std::string m_target;
    std::deque<Outgoing> m_outgoing;
    bool m_writing = false;
    bool m_closeFrameSeen = false;
    bool m_closeRecorded = false;
};

// Makes the session beforehand, because async_accept needs its socket. Start merely begins
// asynchronous work, so the next accept follows without waiting for this client. An error ends the
// loop.
void WebSocketTestServer::Impl::Accept()
{
    auto session = std::make_shared<ServerSession>(*this);
    m_acceptor.async_accept(session->Socket(), [this, session](const ErrorCode& error) {
        if (error)
            return;
        Update([&] { m_accepted.push_back(session); });
        session->Start();
        Accept();
    });
}

// Defined after ServerSession, since converting its shared pointer to the base type needs the
// complete class.
std::shared_ptr<WebSocketTestServer::Session> WebSocketTestServer::Impl::SessionAt(std::size_t index) const
{
    std::lock_guard lock(m_mutex);
    return index < m_sessions.size() ? m_sessions[index] : nullptr;
}

WebSocketTestServer::MessageHandler WebSocketTestServer::Echo()
{
    return [](Session& session, const Message& message) {
        // Both sends copy the bytes before returning, so the temporary string from Text() lives
        // long enough.
        if (message.binary)
            session.SendBinary(message.data);
        else
            session.SendText(message.Text());
    };
}

WebSocketTestServer::WebSocketTestServer()
    : WebSocketTestServer(Options{})
{
}

WebSocketTestServer::WebSocketTestServer(Options options)
    : m_impl(std::make_unique<Impl>(std::move(options)))
{
}

// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
WebSocketTestServer::~WebSocketTestServer() = default;

std::uint16_t WebSocketTestServer::Port() const { return m_impl->Port(); }

std::string WebSocketTestServer::Url(std::string_view target, std::string_view host) const
{
    return std::string(m_impl->Tls() ? "wss://" : "ws://") + std::string(host) + ":" + std::to_string(Port())
        + std::string(target);
}

std::vector<WebSocketTestServer::Message> WebSocketTestServer::Received() const { return m_impl->Received(); }

std::vector<WebSocketTestServer::CloseFrame> WebSocketTestServer::ReceivedCloses() const { return m_impl->Closes(); }

std::shared_ptr<WebSocketTestServer::Session> WebSocketTestServer::SessionAt(std::size_t index) const
{
    return m_impl->SessionAt(index);
}

bool WebSocketTestServer::WaitForMessages(std::size_t count, std::chrono::milliseconds timeout) const
{
    return m_impl->WaitForMessages(count, timeout);
}

bool WebSocketTestServer::WaitForCloses(std::size_t count, std::chrono::milliseconds timeout) const
{
    return m_impl->WaitForCloses(count, timeout);
}

bool WebSocketTestServer::WaitForSessions(std::size_t count, std::chrono::milliseconds timeout) const
{
    return m_impl->WaitForSessions(count, timeout);
}

std::uint16_t WebSocketTestServer::ClosedPort()
{
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

} // namespace support
