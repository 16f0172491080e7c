#include "foundation/content/ConfigTableLoader.h"

#include "engine/core/Log.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/settings/TextConstantsSettings.h"

namespace foundation {

void ConfigTableLoader::Load(ITextAssetLoader& assets)
{
    LoadText(assets.LoadText(TextConstants::ConfigResourcePath));
}

void ConfigTableLoader::LoadText(const std::optional<std::string>& text)
{
    if (!text) {
        engine::Debug::LogError(std::string(TextConstants::ConfigMissing) + std::string(TextConstants::ConfigResourcePath));
        ClientConfig::SetCurrent(ClientConfig{});
        return;
    }
    ParseResult<ClientConfig> config = JsonExtensions::FromJson<ClientConfig>(*text);
    if (!config) {
        engine::Debug::LogError(std::string(TextConstants::ConfigUnreadable) + config.Error());
        ClientConfig::SetCurrent(ClientConfig{});
        return;
    }
    ClientConfig::SetCurrent(std::move(config).Value());
}

} // namespace foundation
