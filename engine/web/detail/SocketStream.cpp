/*
 * Carries the WebSocket layer's reads, writes and shutdown over one TCP socket, with or without
 * TLS on top. The constructor creates one of the two shared streams, and the later calls choose by
 * whether m_tls is set. A graceful close shares that stream with a Drain, which reads on until the
 * peer ends, a read fails or the timer fires, so the SocketStream itself may be destroyed
 * meanwhile.
 */
#include "engine/web/detail/SocketStream.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace engine::detail {

// An erased handler's own executor cannot be required to be non-blocking, which Asio's post
// needs, so every handler is bound to the socket's executor: the same io_context.

SocketStream::SocketStream(boost::asio::io_context& io, boost::asio::ssl::context* tls)
{
    if (tls)
        m_tls = std::make_shared<boost::asio::ssl::stream<boost::asio::ip::tcp::socket>>(io, *tls);
    else
        m_plain = std::make_shared<boost::asio::ip::tcp::socket>(io);
}

boost::asio::ip::tcp::socket& SocketStream::Socket() { return m_tls ? m_tls->next_layer() : *m_plain; }

void SocketStream::Close()
{
    // Makes a later CloseGracefully do nothing. Close itself does not test the flag, so it can cut
    // a running drain short.
    m_closing = true;
    boost::system::error_code ignored;
    Socket().close(ignored);
}

namespace {

// Reads and drops what the peer still sends until it ends the connection or the timer closes it.
// Holds the socket's owner, so that it outlives the stream that started it.
struct Drain : std::enable_shared_from_this<Drain> {
    std::shared_ptr<void> owner;
    boost::asio::ip::tcp::socket& socket;
    boost::asio::steady_timer timer;
    std::array<char, 4096> buffer {};

    Drain(std::shared_ptr<void> owner, boost::asio::ip::tcp::socket& socket)
        : owner(std::move(owner))
        , socket(socket)
        , timer(socket.get_executor())
    {
    }

    void Start(std::chrono::milliseconds linger)
    {
        timer.expires_after(linger);
        // The wait and the pending read each hold a reference, so the Drain lives until both
        // handlers have run.
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
            // A cancelled wait arrives with an error and is ignored, since End is what cancelled
            // it.
            if (!error)
                self->End();
        });
        Read();
    }

    void Read()
    {
        socket.async_read_some(boost::asio::buffer(buffer),
            [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                // The end of the stream arrives as an error too, and so does the abort after the
                // timer has closed the socket; in that case End simply runs again.
                if (error)
                    return self->End();
                self->Read();
            });
    }

    void End()
    {
        timer.cancel();
        boost::system::error_code ignored;
        socket.close(ignored);
    }
};

} // namespace

void SocketStream::CloseGracefully(std::chrono::milliseconds linger)
{
    if (m_closing)
        return;
    m_closing = true;
    boost::asio::ip::tcp::socket& socket = Socket();
    boost::system::error_code ignored;
    socket.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    // A socket that was never opened, or is closed already, has nothing to drain.
    if (!socket.is_open())
        return;
    // The Drain keeps only a reference to the socket, which lives inside this object, so it must
    // own the object as well.
    std::shared_ptr<void> owner = m_tls ? std::shared_ptr<void>(m_tls) : std::shared_ptr<void>(m_plain);
    std::make_shared<Drain>(std::move(owner), socket)->Start(linger);
}

void SocketStream::ReadSome(const MutableBuffers& buffers, IoHandler handler)
{
    if (m_tls)
        m_tls->async_read_some(buffers, boost::asio::bind_executor(get_executor(), std::move(handler)));
    else
        m_plain->async_read_some(buffers, boost::asio::bind_executor(get_executor(), std::move(handler)));
}

void SocketStream::WriteSome(const ConstBuffers& buffers, IoHandler handler)
{
    if (m_tls)
        m_tls->async_write_some(buffers, boost::asio::bind_executor(get_executor(), std::move(handler)));
    else
        m_plain->async_write_some(buffers, boost::asio::bind_executor(get_executor(), std::move(handler)));
}

void SocketStream::Teardown(boost::beast::role_type, TeardownHandler handler)
{
    boost::system::error_code ignored;
    Socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    // Posted rather than called directly, so the handler never runs inside Teardown itself.
    boost::asio::post(get_executor(), [handler = std::move(handler)]() mutable { std::move(handler)(boost::system::error_code()); });
}

} // namespace engine::detail
