#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace ui {

// The interface settings asset that maps a key (an item's, say) to the label and the picture
// shown for it. The first entry is the default. The settings installer binds it by instance.
struct LabelTextureCatalog {
    struct Entry {
        // Nothing matches only a lookup of nothing.
        std::optional<std::string> Key;
        std::string Label;
        std::shared_ptr<engine::Texture> Texture;
    };

    std::vector<Entry> Entries;

    // The first entry whose key equals the key (ordinal), else the first entry; null only for an
    // empty catalogue.
    const Entry* Find(std::optional<std::string_view> key) const;
};

} // namespace ui
