#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

// A misbehaving WebSocket server on 127.0.0.1, written on plain TCP: it accepts one connection,
// answers the upgrade, sends the given bytes as they stand (frames that break the protocol, say),
// and then reads whatever the client sends without ever answering a close frame or closing its
// side; once the client has shut its side it goes on sending bytes. It records the client's close
// frame, and when the client's socket was closed (its side refuses the bytes).
class RawWebSocketPeer {
public:
    explicit RawWebSocketPeer(std::vector<std::uint8_t> afterUpgrade);
    ~RawWebSocketPeer();
    RawWebSocketPeer(const RawWebSocketPeer&) = delete;
    RawWebSocketPeer& operator=(const RawWebSocketPeer&) = delete;

    std::string Url() const;

    // Each waits until the event and says whether it came within the time-out.
    bool WaitForUpgrade(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool WaitForClientEnd(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool ClientEnded() const;
    // The status of the client's close frame, once one has arrived.
    std::optional<int> CloseStatus() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace support
