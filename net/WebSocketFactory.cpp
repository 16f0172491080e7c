#include "net/WebSocketFactory.h"

#include "net/WebSocketTransport.h"

namespace net {

std::unique_ptr<IWebSocketTransport> WebSocketFactory::Create(const std::string& url)
{
    return std::make_unique<WebSocketTransport>(url);
}

} // namespace net
