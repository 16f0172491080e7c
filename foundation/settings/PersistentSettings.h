#pragma once

#include "foundation/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

namespace foundation {

// The settings record kept as JSON text in the preferences, created with its defaults on the
// first start. Its one value is the start panel's two-way choice. Main thread only.
struct PersistentSettings {
    // 0 or 1.
    int flag = 0;

    static PersistentSettings& Instance();
    static void SetInstance(PersistentSettings settings);

    // Reads the record from the preferences, first storing the defaults when there is none. A
    // stored text that does not parse gives the defaults and an engine error.
    static void Load();
    // Writes Instance to the preferences; the preferences reach the disk at their next save.
    static void Save();
};

void from_json(const foundation::JsonValue& json, PersistentSettings& settings);
void to_json(nlohmann::json& json, const PersistentSettings& settings);

} // namespace foundation
