#pragma once

#include "foundation/content/ITextAssetLoader.h"

#include <optional>
#include <string>

namespace foundation {

// Loads the configuration text asset into ClientConfig::Current once at start. A missing or
// unreadable asset gives the default record and an engine error.
class ConfigTableLoader {
public:
    ConfigTableLoader() = delete;

    static void Load(ITextAssetLoader& assets);
    // The asset's text, or nothing when the asset is missing.
    static void LoadText(const std::optional<std::string>& text);
};

} // namespace foundation
