#pragma once

#include "foundation/content/BundleCatalogue.h"

#include <string_view>

namespace engine {
class TextAsset;
}

namespace foundation {

// Text assets (texts and raw bytes) out of the loaded content, by bundle key and asset name.
class IContentTexts {
public:
    // The asset, or null when the bundle holds none of that name (or is not loaded). It stays
    // valid while its bundle stays loaded.
    virtual const engine::TextAsset* FindText(BundleKey key, std::string_view name) = 0;

protected:
    ~IContentTexts() = default;
};

} // namespace foundation
