#pragma once

// Included only from .cpp files: it brings in Asio and Beast.

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/system/error_code.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>

namespace engine::detail {

// A TCP connection that may run TLS, as one stream type for the WebSocket layer. Handlers and
// buffer sequences are erased at this boundary, so each WebSocket operation is compiled once
// for ws:// and wss:// together, and the socket and TLS operations only once, in SocketStream.cpp.
class SocketStream {
public:
    using executor_type = boost::asio::any_io_executor;
    using IoHandler = boost::asio::any_completion_handler<void(boost::system::error_code, std::size_t)>;
    using TeardownHandler = boost::asio::any_completion_handler<void(boost::system::error_code)>;
    // A write_some or read_some may transfer less than asked, so the first buffers suffice.
    static constexpr std::size_t kMaxBuffers = 16;
    using MutableBuffers = std::array<boost::asio::mutable_buffer, kMaxBuffers>;
    using ConstBuffers = std::array<boost::asio::const_buffer, kMaxBuffers>;

    // With a TLS context the stream is encrypted; its handshake is the caller's (Tls()).
    SocketStream(boost::asio::io_context& io, boost::asio::ssl::context* tls);

    executor_type get_executor() { return Socket().get_executor(); }
    boost::asio::ip::tcp::socket& Socket();
    // Null for a plain connection.
    boost::asio::ssl::stream<boost::asio::ip::tcp::socket>* Tls() { return m_tls.get(); }
    // Closes the socket at once; pending operations complete with operation_aborted.
    void Close();
    // Ends the connection once the WebSocket layer is done with it: our side is shut down at once,
    // and the peer gets `linger` to end its side (anything it still sends is read and dropped);
    // then the socket closes whatever the peer does. The socket outlives this object for that
    // time. A Close meanwhile closes at once.
    void CloseGracefully(std::chrono::milliseconds linger);

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler)
    {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, std::size_t)>(
            [this](auto&& h, const Buffers& b) { ReadSome(Flatten<MutableBuffers>(b), IoHandler(std::move(h))); },
            handler, buffers);
    }

    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler)
    {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, std::size_t)>(
            [this](auto&& h, const Buffers& b) { WriteSome(Flatten<ConstBuffers>(b), IoHandler(std::move(h))); },
            handler, buffers);
    }

    void ReadSome(const MutableBuffers& buffers, IoHandler handler);
    void WriteSome(const ConstBuffers& buffers, IoHandler handler);
    // Shuts our side down and completes at once: the WebSocket layer calls it after the close
    // frames, and waiting here for the peer would hold up the report of how the connection ended
    // for as long as a peer that ignores the close likes. CloseGracefully gives the peer its time.
    void Teardown(boost::beast::role_type role, TeardownHandler handler);

private:
    // Empty buffers are skipped, so that a sequence with data never flattens to nothing.
    template <class Out, class Buffers>
    static Out Flatten(const Buffers& buffers)
    {
        Out out{};
        std::size_t count = 0;
        for (auto it = boost::asio::buffer_sequence_begin(buffers);
             it != boost::asio::buffer_sequence_end(buffers) && count < kMaxBuffers; ++it) {
            const typename Out::value_type buffer = *it;
            if (buffer.size() > 0)
                out[count++] = buffer;
        }
        return out;
    }

    // Shared, so that a graceful close keeps the socket open after this object is gone.
    std::shared_ptr<boost::asio::ip::tcp::socket> m_plain;
    std::shared_ptr<boost::asio::ssl::stream<boost::asio::ip::tcp::socket>> m_tls;
    bool m_closing = false;
};

// Found by argument-dependent lookup from the WebSocket layer's close and failure paths.
template <class Handler>
void async_teardown(boost::beast::role_type role, SocketStream& stream, Handler&& handler)
{
    stream.Teardown(role, SocketStream::TeardownHandler(std::forward<Handler>(handler)));
}

inline void beast_close_socket(SocketStream& stream) { stream.Close(); }

} // namespace engine::detail
