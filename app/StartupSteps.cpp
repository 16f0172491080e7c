/*
 * Loads the two records in a fixed order: first the client configuration, from a given file or
 * from the shipped asset, then the persistent settings. Either source ends in ClientConfig's
 * current record, and either is refused when its server address is empty. The first failure stops
 * the sequence and leaves its reason in the error text.
 */
#include "app/StartupSteps.h"

#include "app/TextConstantsApp.h"
#include "app/TextConstantsRun.h"
#include "engine/io/Application.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ConfigTableLoader.h"
#include "foundation/FileHelpers.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/settings/PersistentSettings.h"
#include "foundation/ResourceTextAssetLoader.h"

#include <system_error>

namespace app {

bool StartupSteps::Run(const std::optional<std::filesystem::path>& configPath, std::string& error)
{
    // A given path is binding: when that file fails, the shipped record is not tried instead.
    if (configPath) {
        if (!LoadConfigurationFile(*configPath, error))
            return false;
    } else {
        foundation::ResourceTextAssetLoader assets;
        foundation::ConfigTableLoader::Load(assets);
        // The loader's outcome is read back from the current record, so an absent record and an
        // empty address give the same message.
        const foundation::ClientConfig* config = foundation::ClientConfig::Current();
        if (!config || config->serverAddress.empty()) {
            error = std::string(TextConstants::ShippedConfigNoServer)
                + (engine::Application::dataPath() / TextConstants::ShippedConfigFolder).string();
            return false;
        }
    }
    foundation::PersistentSettings::Load();
    return true;
}

bool StartupSteps::LoadConfigurationFile(const std::filesystem::path& path, std::string& error)
{
    // With an error code the check does not throw; a failed lookup or a directory both end as the
    // missing file message.
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = std::string(TextConstants::ConfigMissingFile) + path.string();
        return false;
    }
    const std::optional<std::string> text = foundation::FileHelpers::ReadText(path);
    if (!text) {
        error = std::string(TextConstants::ConfigFileUnreadable) + path.string();
        return false;
    }
    foundation::ParseResult<foundation::ClientConfig> config
        = foundation::JsonExtensions::FromJson<foundation::ClientConfig>(*text);
    if (!config) {
        error = std::string(TextConstants::ConfigMalformed) + path.string()
            + std::string(TextConstants::ConfigWhatSeparator) + config.Error();
        return false;
    }
    if (config->serverAddress.empty()) {
        error = std::string(TextConstants::ConfigNoServer) + path.string();
        return false;
    }
    // Replacing the record comes last, so a rejected file leaves the current one as it was.
    foundation::ClientConfig::SetCurrent(std::move(config).Value());
    return true;
}

} // namespace app
