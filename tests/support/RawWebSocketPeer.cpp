/*
 * A background thread plays the server while the test's thread waits on its progress. The
 * constructor is already listening when it starts the thread, so the URL can be used at once.
 * Run() accepts one client and hands it to Serve(), which goes through handshake, prepared bytes,
 * reading and sending in that order. Serve() stores the client's raw bytes and raises the progress
 * flags under one mutex, and the public queries read them under the same mutex. Close frames are
 * parsed when the status is asked for, from everything received so far.
 */
#include "tests/support/RawWebSocketPeer.h"

#include <openssl/evp.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {

namespace {

// Fixed by RFC 6455; with another value a conforming client would reject the accept key.
constexpr std::string_view kWebSocketGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

std::string AcceptKey(const std::string& key)
{
    const std::string input = key + std::string(kWebSocketGuid);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha1(), nullptr);
    // A SHA-1 digest of 20 bytes becomes 28 Base64 characters, and EVP_EncodeBlock adds a
    // terminating zero that its result does not count.
    unsigned char encoded[64] = {};
    const int written = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
}

// Expects the name in lower case, since each header's own name is lowered before the comparison.
// The first match wins, and a missing header gives an empty string.
std::string HeaderValue(const std::string& request, std::string_view name)
{
    std::size_t at = 0;
    // Starting after the first line break skips the request line.
    while ((at = request.find("\r\n", at)) != std::string::npos) {
        at += 2;
        const std::size_t colon = request.find(':', at);
        if (colon == std::string::npos)
            break;
        std::string header = request.substr(at, colon - at);
        for (char& c : header)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (header == name) {
            std::size_t begin = colon + 1;
            while (begin < request.size() && request[begin] == ' ')
                ++begin;
            return request.substr(begin, request.find("\r\n", begin) - begin);
        }
    }
    return {};
}

// Repeats send() because one call may take only part of the bytes. With size 0 it succeeds without
// touching the socket, so an empty list of prepared bytes is fine.
bool SendAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test process; Serve() needs the failure as a return value.
        const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// The status of the first close frame among the client's frames (masked, as a client's are),
// once the bytes hold it whole.
std::optional<int> FindCloseStatus(const std::vector<std::uint8_t>& bytes)
{
    // Always the start of a frame: each round moves it past one whole frame.
    std::size_t at = 0;
    while (at + 2 <= bytes.size()) {
        const int opcode = bytes[at] & 0x0F;
        // Lengths up to 125 stand in these 7 bits; 126 and 127 announce a big-endian length in the
        // next 2 or 8 bytes. For example, FE 01 00 after the first byte means masked, 256 bytes of
        // payload, and a header of 4.
        std::uint64_t length = bytes[at + 1] & 0x7F;
        const bool masked = (bytes[at + 1] & 0x80) != 0;
        std::size_t header = 2;
        if (length == 126) {
            if (at + 4 > bytes.size())
                return std::nullopt;
            length = (std::uint64_t(bytes[at + 2]) << 8) | bytes[at + 3];
            header = 4;
        } else if (length == 127) {
            if (at + 10 > bytes.size())
                return std::nullopt;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | bytes[at + 2 + static_cast<std::size_t>(i)];
            header = 10;
        }
        const std::size_t maskBytes = masked ? 4 : 0;
        // A frame that has only partly arrived gives no answer yet; a later call parses again with
        // more bytes.
        if (at + header + maskBytes + length > bytes.size())
            return std::nullopt;
        // A close frame may come without a status; such a frame is stepped over like any other.
        if (opcode == 0x8 && length >= 2) {
            const std::uint8_t* mask = masked ? &bytes[at + header] : nullptr;
            const std::size_t payload = at + header + maskBytes;
            // The status is the first two payload bytes, each XORed with its mask byte. With the
            // mask 37 FA 21 3D, the bytes 34 12 become 03 E8, which is 1000.
            const std::uint8_t high = bytes[payload] ^ (mask ? mask[0] : 0);
            const std::uint8_t low = bytes[payload + 1] ^ (mask ? mask[1] : 0);
            return (high << 8) | low;
        }
        at += header + maskBytes + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

} // namespace

class RawWebSocketPeer::Impl {
public:
    explicit Impl(std::vector<std::uint8_t> afterUpgrade)
        : m_afterUpgrade(std::move(afterUpgrade))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in the address is still 0, so bind() picks a free one and getsockname() reads
        // it back.
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::listen(m_listen, 1) != 0
            || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("the raw WebSocket peer cannot listen");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }

    ~Impl()
    {
        // The thread checks this between its short waits. It has to be joined before the listening
        // socket it polls is closed.
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }

    std::uint16_t Port() const { return m_port; }

    // The flag is tested under the lock before any waiting, so an event that came before the call
    // is not missed. The result is the flag's state at the end.
    bool WaitFor(std::chrono::milliseconds timeout, bool Impl::*flag) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return this->*flag; });
    }

    bool Flag(bool Impl::*flag) const
    {
        std::lock_guard lock(m_mutex);
        return this->*flag;
    }

    std::optional<int> CloseStatus() const
    {
        std::lock_guard lock(m_mutex);
        return FindCloseStatus(m_received);
    }

    // Both are guarded by m_mutex and only ever go from false to true.
    bool upgraded = false;
    bool clientEnded = false;

private:
    // Waits for the socket to be readable for a short while; false when stopping.
    bool WaitReadable(int fd)
    {
        while (!m_stop) {
            pollfd poll {fd, POLLIN, 0};
            // A hang-up also counts as readable, so the recv() that follows may report the end of
            // the stream.
            if (::poll(&poll, 1, 20) > 0)
                return true;
        }
        return false;
    }

    void Set(bool Impl::*flag)
    {
        {
            // The lock ends before the notification, so a woken waiter need not block on it again.
            std::lock_guard lock(m_mutex);
            this->*flag = true;
        }
        m_changed.notify_all();
    }

    void Run()
    {
        if (!WaitReadable(m_listen))
            return;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            return;
        Serve(fd);
        ::close(fd);
    }

    void Serve(int fd)
    {
        std::string request;
        char buffer[4096];
        // The request may arrive in several pieces; the blank line marks the end of its headers.
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!WaitReadable(fd))
                return;
            const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(count));
        }
        const std::string response = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                     "Sec-WebSocket-Accept: "
            + AcceptKey(HeaderValue(request, "sec-websocket-key")) + "\r\n\r\n";
        if (!SendAll(fd, response.data(), response.size()))
            return;
        // Raised once the whole reply is handed to the socket, but before the prepared bytes go
        // out.
        Set(&Impl::upgraded);
        SendAll(fd, m_afterUpgrade.data(), m_afterUpgrade.size());
        // Reads on and never answers, until the client shuts its side.
        while (WaitReadable(fd)) {
            const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            // Taken only after recv() has returned, so CloseStatus() is not held up while the
            // client is silent.
            std::lock_guard lock(m_mutex);
            m_received.insert(m_received.end(), buffer, buffer + count);
        }
        // Keeps its own side open and keeps talking: the client is gone once its socket refuses
        // the bytes.
        while (!m_stop) {
            // A client that has shut only its sending side still takes these bytes. Once it has
            // closed the socket, its system answers with a reset and a later send fails.
            if (!SendAll(fd, "x", 1)) {
                Set(&Impl::clientEnded);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    const std::vector<std::uint8_t> m_afterUpgrade;
    int m_listen = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop {false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::uint8_t> m_received;
    std::thread m_thread;
};

RawWebSocketPeer::RawWebSocketPeer(std::vector<std::uint8_t> afterUpgrade)
    : m_impl(std::make_unique<Impl>(std::move(afterUpgrade)))
{
}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
RawWebSocketPeer::~RawWebSocketPeer() = default;

std::string RawWebSocketPeer::Url() const { return "ws://127.0.0.1:" + std::to_string(m_impl->Port()) + "/"; }

bool RawWebSocketPeer::WaitForUpgrade(std::chrono::milliseconds timeout) const
{
    return m_impl->WaitFor(timeout, &Impl::upgraded);
}

bool RawWebSocketPeer::WaitForClientEnd(std::chrono::milliseconds timeout) const
{
    return m_impl->WaitFor(timeout, &Impl::clientEnded);
}

bool RawWebSocketPeer::ClientEnded() const { return m_impl->Flag(&Impl::clientEnded); }

std::optional<int> RawWebSocketPeer::CloseStatus() const { return m_impl->CloseStatus(); }

} // namespace support
