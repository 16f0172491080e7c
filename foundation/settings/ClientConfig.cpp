/*
 * Converts the client configuration from and to JSON and holds the one record that the rest of the
 * program reads. Both directions use the same member name constants, so a new field needs a line
 * in each. The record is empty until SetCurrent stores one.
 */
#include "foundation/settings/ClientConfig.h"

#include "foundation/json/JsonFields.h"
#include "foundation/settings/TextConstantsSettings.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace foundation {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other source files.
std::optional<ClientConfig>& CurrentConfig()
{
    static std::optional<ClientConfig> config;
    return config;
}

} // namespace

// Reads straight into the record it is given, so a member the text leaves out keeps whatever that
// record held; pass a freshly built one to get the declared defaults.
void from_json(const foundation::JsonValue& json, ClientConfig& config)
{
    JsonFields::Read(json, TextConstants::ConfigServerAddressMember, config.serverAddress);
    JsonFields::Read(json, TextConstants::ConfigScramblingKeyMember, config.scramblingKeyText);
    JsonFields::Read(json, TextConstants::ConfigDefaultStoredVersionMember, config.defaultStoredVersion);
    JsonFields::Read(json, TextConstants::ConfigSilenceBattleGateMember, config.silenceBattleGate);
    JsonFields::Read(json, TextConstants::ConfigHideScreenButton2Member, config.hideScreenButton2);
    JsonFields::Read(json, TextConstants::ConfigHideScreenButton3Member, config.hideScreenButton3);
    JsonFields::Read(json, TextConstants::ConfigHideSecondActionButtonMember, config.hideSecondActionButton);
    JsonFields::Read(json, TextConstants::ConfigHideMapButtonMember, config.hideMapButton);
    JsonFields::Read(json, TextConstants::ConfigContentBaseUrlMember, config.contentBaseUrl);
    JsonFields::Read(json, TextConstants::ConfigManifestUrlMember, config.manifestUrl);
    JsonFields::Read(json, TextConstants::ConfigServerCaFileMember, config.serverCaFile);
    // Stored as read: an explicit 0 stays 0 in the record, while a missing member leaves the
    // default of 4 * 1024 * 1024 = 4194304. Whoever uses the limit has to handle 0 and less.
    JsonFields::Read(json, TextConstants::ConfigMaxMessageBytesMember, config.maxMessageBytes);
    JsonFields::Read(json, TextConstants::ConfigAddress1Member, config.address1);
    JsonFields::Read(json, TextConstants::ConfigAddress2Member, config.address2);
    JsonFields::Read(json, TextConstants::ConfigAddress3Member, config.address3);
    JsonFields::Read(json, TextConstants::ConfigAddress4Member, config.address4);
    JsonFields::Read(json, TextConstants::ConfigAddress5Member, config.address5);
}

// Writes every member, also those that are empty or at their default. Indexing by name turns a
// null JSON value into an object; members already present under other names are kept.
void to_json(nlohmann::json& json, const ClientConfig& config)
{
    json[TextConstants::ConfigServerAddressMember] = config.serverAddress;
    json[TextConstants::ConfigScramblingKeyMember] = config.scramblingKeyText;
    json[TextConstants::ConfigDefaultStoredVersionMember] = config.defaultStoredVersion;
    json[TextConstants::ConfigSilenceBattleGateMember] = config.silenceBattleGate;
    json[TextConstants::ConfigHideScreenButton2Member] = config.hideScreenButton2;
    json[TextConstants::ConfigHideScreenButton3Member] = config.hideScreenButton3;
    json[TextConstants::ConfigHideSecondActionButtonMember] = config.hideSecondActionButton;
    json[TextConstants::ConfigHideMapButtonMember] = config.hideMapButton;
    json[TextConstants::ConfigContentBaseUrlMember] = config.contentBaseUrl;
    json[TextConstants::ConfigManifestUrlMember] = config.manifestUrl;
    json[TextConstants::ConfigServerCaFileMember] = config.serverCaFile;
    json[TextConstants::ConfigMaxMessageBytesMember] = config.maxMessageBytes;
    json[TextConstants::ConfigAddress1Member] = config.address1;
    json[TextConstants::ConfigAddress2Member] = config.address2;
    json[TextConstants::ConfigAddress3Member] = config.address3;
    json[TextConstants::ConfigAddress4Member] = config.address4;
    json[TextConstants::ConfigAddress5Member] = config.address5;
}

// Points at the stored record itself, not at a copy. A later SetCurrent changes what the pointer
// shows, and ClearCurrentForTests ends the record's life, so the pointer must not be used after
// that.
const ClientConfig* ClientConfig::Current()
{
    return CurrentConfig() ? &*CurrentConfig() : nullptr;
}

void ClientConfig::SetCurrent(ClientConfig config)
{
    CurrentConfig() = std::move(config);
}

void ClientConfig::ClearCurrentForTests()
{
    CurrentConfig().reset();
}

} // namespace foundation
