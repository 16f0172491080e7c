#include "engine/web/detail/SocketStream.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace engine::detail {

// An erased handler's own executor cannot be required to be non-blocking, which Asio's post
// needs, so every handler is bound to the socket's executor: the same io_context.

SocketStream::SocketStream(boost::asio::io_context& io, boost::asio::ssl::context* tls)
{
    if (tls)
        m_tls.emplace(io, *tls);
    else
        m_plain.emplace(io);
}

boost::asio::ip::tcp::socket& SocketStream::Socket() { return m_tls ? m_tls->next_layer() : *m_plain; }

void SocketStream::Close()
{
    boost::system::error_code ignored;
    Socket().close(ignored);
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

void SocketStream::Teardown(boost::beast::role_type role, TeardownHandler handler)
{
    if (m_tls)
        boost::beast::async_teardown(role, *m_tls, boost::asio::bind_executor(get_executor(), std::move(handler)));
    else
        boost::beast::websocket::async_teardown(role, *m_plain, boost::asio::bind_executor(get_executor(), std::move(handler)));
}

} // namespace engine::detail
