#pragma once

// Included only from .cpp files of the web layer: it brings in Asio, which stays out of every
// public header.

#include <boost/asio/io_context.hpp>

namespace engine::detail {

// The network thread's io_context, with the thread running. It lives until static destruction;
// an object of static storage that owns sockets or timers on it must call this while it is being
// constructed, so that the context is destroyed after it.
boost::asio::io_context& NetworkContext();

} // namespace engine::detail
