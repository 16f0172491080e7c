/*
 * Keeps a version text in the player preferences and compares the running client with it. Store
 * writes the text, Get reads it back or falls back to the configuration, and
 * IsClientNewerThanStored passes the result to IsNewer.
 */
#include "net/StoredVersionGate.h"

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/text/Utf8Text.h"
#include "net/TextConstantsConnection.h"
#include "net/VersionString.h"

namespace net {

void StoredVersionGate::Store(std::string_view version)
{
    if (foundation::Utf8Text::IsNullOrWhiteSpace(version))
        return;
    engine::PlayerPrefs::SetString(TextConstants::StoredVersionKey, version);
    (void)engine::PlayerPrefs::Save(); // a failed save is logged by the preferences and retried at the next
}

std::optional<std::string> StoredVersionGate::Get()
{
    if (engine::PlayerPrefs::HasKey(TextConstants::StoredVersionKey))
        return engine::PlayerPrefs::GetString(TextConstants::StoredVersionKey);
    if (const foundation::ClientConfig* config = foundation::ClientConfig::Current())
        return config->defaultStoredVersion;
    return std::nullopt;
}

bool StoredVersionGate::IsNewer(std::string_view a, std::string_view b)
{
    // The blank test runs first, so Compare is not called with a blank b.
    return !foundation::Utf8Text::IsNullOrWhiteSpace(b) && VersionString::Compare(a, b) > 0;
}

bool StoredVersionGate::IsClientNewerThanStored()
{
    // When Get finds nothing, the empty text makes IsNewer answer false.
    return IsNewer(engine::Application::version(), Get().value_or(std::string()));
}

} // namespace net
