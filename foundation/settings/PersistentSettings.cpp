#include "foundation/settings/PersistentSettings.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"
#include "foundation/settings/TextConstantsSettings.h"

#include <nlohmann/json.hpp>

namespace foundation {

void from_json(const foundation::JsonValue& json, PersistentSettings& settings)
{
    JsonFields::Read(json, TextConstants::SettingsFlagMember, settings.flag);
}

void to_json(nlohmann::json& json, const PersistentSettings& settings)
{
    json[TextConstants::SettingsFlagMember] = settings.flag;
}

PersistentSettings& PersistentSettings::Instance()
{
    static PersistentSettings instance;
    return instance;
}

void PersistentSettings::SetInstance(PersistentSettings settings)
{
    Instance() = settings;
}

void PersistentSettings::Load()
{
    if (!engine::PlayerPrefs::HasKey(TextConstants::SettingsPrefKey)) {
        Instance() = PersistentSettings{};
        Save();
    }
    ParseResult<PersistentSettings> stored
        = JsonExtensions::FromJson<PersistentSettings>(engine::PlayerPrefs::GetString(TextConstants::SettingsPrefKey));
    if (!stored) {
        engine::Debug::LogError(std::string(TextConstants::SettingsUnreadable) + stored.Error());
        Instance() = PersistentSettings{};
        return;
    }
    Instance() = *stored;
}

void PersistentSettings::Save()
{
    engine::PlayerPrefs::SetString(TextConstants::SettingsPrefKey, nlohmann::json(Instance()).dump());
}

} // namespace foundation
