#pragma once

#include <string_view>

// Texts of the settings record and the client configuration record.
namespace TextConstants {

inline constexpr std::string_view SettingsPrefKey = "client.settings";
inline constexpr std::string_view SettingsFlagMember = "flag";
inline constexpr std::string_view SettingsUnreadable = "The stored settings record cannot be read; the defaults are used: ";

// The configuration record shipped as a text asset.
inline constexpr std::string_view ConfigResourcePath = "config/client_config";
inline constexpr std::string_view ConfigServerAddressMember = "serverAddress";
inline constexpr std::string_view ConfigScramblingKeyMember = "scramblingKeyText";
inline constexpr std::string_view ConfigDefaultStoredVersionMember = "defaultStoredVersion";
inline constexpr std::string_view ConfigSilenceBattleGateMember = "silenceBattleGate";
inline constexpr std::string_view ConfigHideScreenButton2Member = "hideScreenButton2";
inline constexpr std::string_view ConfigHideScreenButton3Member = "hideScreenButton3";
inline constexpr std::string_view ConfigHideSecondActionButtonMember = "hideSecondActionButton";
inline constexpr std::string_view ConfigContentBaseUrlMember = "contentBaseUrl";
inline constexpr std::string_view ConfigManifestUrlMember = "manifestUrl";
inline constexpr std::string_view ConfigHideMapButtonMember = "hideMapButton";
inline constexpr std::string_view ConfigServerCaFileMember = "serverCaFile";
inline constexpr std::string_view ConfigMaxMessageBytesMember = "maxMessageBytes";
inline constexpr std::string_view ConfigAddress1Member = "address1";
inline constexpr std::string_view ConfigAddress2Member = "address2";
inline constexpr std::string_view ConfigAddress3Member = "address3";
inline constexpr std::string_view ConfigAddress4Member = "address4";
inline constexpr std::string_view ConfigAddress5Member = "address5";
inline constexpr std::string_view ConfigMissing = "The client configuration text asset is missing; the defaults are used: ";
inline constexpr std::string_view ConfigUnreadable = "The client configuration cannot be read; the defaults are used: ";

} // namespace TextConstants
