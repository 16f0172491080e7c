#pragma once

#include "net/IWebSocketTransport.h"

#include <memory>
#include <string>

namespace net {

// The one place that makes the game's transport: always a WebSocketTransport.
class WebSocketFactory {
public:
    WebSocketFactory() = delete;

    // Throws WebSocketArgumentException for an empty or blank address.
    static std::unique_ptr<IWebSocketTransport> Create(const std::string& url);
};

} // namespace net
