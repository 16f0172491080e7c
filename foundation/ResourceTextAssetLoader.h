#pragma once

#include "foundation/content/ITextAssetLoader.h"

namespace foundation {

// The text assets shipped under the data path's resources folder (engine::Resources).
class ResourceTextAssetLoader : public ITextAssetLoader {
public:
    std::optional<std::string> LoadText(std::string_view resourcePath) override;
};

} // namespace foundation
