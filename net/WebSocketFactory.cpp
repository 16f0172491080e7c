#include "net/WebSocketFactory.h"

#include "net/TextConstantsConnection.h"
#include "net/WebSocketTransport.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"
#include "foundation/settings/ClientConfig.h"

namespace net {

std::unique_ptr<IWebSocketTransport> WebSocketFactory::Create(const std::string& url)
{
    return std::make_unique<WebSocketTransport>(url);
}

std::unique_ptr<IWebSocketTransport> WebSocketFactory::Create(const std::string& url, TransportOptions options)
{
    return std::make_unique<WebSocketTransport>(url, std::move(options));
}

TransportOptions WebSocketFactory::ConfiguredOptions(const foundation::ClientConfig* config)
{
    TransportOptions options;
    if (!config)
        return options;
    if (config->maxMessageBytes > 0)
        options.maxMessageBytes = static_cast<std::size_t>(config->maxMessageBytes);
    if (!config->serverCaFile.empty()) {
        if (auto pem = engine::ReadTextFile(config->serverCaFile))
            options.extraCaPem = std::move(*pem);
        else
            engine::Debug::LogError(std::string(TextConstants::ServerCaFileUnreadableLog) + config->serverCaFile);
    }
    return options;
}

} // namespace net
