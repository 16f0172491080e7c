#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The text of a text asset shipped with the build, by its resource path.
class ITextAssetLoader {
public:
    virtual ~ITextAssetLoader() = default;
    // Nothing when no asset has that path.
    virtual std::optional<std::string> LoadText(std::string_view resourcePath) = 0;
};

} // namespace foundation
