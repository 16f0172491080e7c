#pragma once

#include "net/IWebSocketTransport.h"

#include <memory>
#include <string>

namespace foundation {
struct ClientConfig;
}

namespace net {

// The one place that makes the game's transport: always a WebSocketTransport.
class WebSocketFactory {
public:
    WebSocketFactory() = delete;

    // Throws WebSocketArgumentException for an empty or blank address.
    static std::unique_ptr<IWebSocketTransport> Create(const std::string& url);
    static std::unique_ptr<IWebSocketTransport> Create(const std::string& url, TransportOptions options);
    // The options the configuration record asks for: its message limit, and the certificate
    // authorities of its file for wss:// (an unreadable file is logged and left out, so the
    // connection is checked against the system's alone). Without a record, the defaults.
    static TransportOptions ConfiguredOptions(const foundation::ClientConfig* config);
};

} // namespace net
