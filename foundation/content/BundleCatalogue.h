#pragma once

#include "foundation/content/BundleDescriptor.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace foundation {

// The table key of each content bundle.
enum class BundleKey {
    CellObjects = 1,
    Characters = 2,
    Structures = 3,
    Interface = 4,
    Effects = 5,
    Props = 6,
    Creatures = 7,
    Vegetation = 8,
    Images = 9,
    MapData = 10,
    Spawnables = 11,
    BoardCells = 12,
    BoardUnits = 13,
    BoardItems = 14,
    Environment = 15,
};

struct BundleCatalogueEntry {
    BundleKey key;
    BundleKind kind;
    PlatformFolder folder;
    std::string_view name;
};

// The fifteen content bundles the game downloads before play.
class BundleCatalogue {
public:
    BundleCatalogue() = delete;

    static constexpr std::size_t kBundleCount = 15;

    // Every entry, by key.
    static std::span<const BundleCatalogueEntry, kBundleCount> Entries();
    // The order in which the bundles are registered, and so probed, downloaded and loaded.
    static std::span<const BundleKey, kBundleCount> RegistrationOrder();
    // Null for a value that is not one of the keys.
    static const BundleCatalogueEntry* Find(BundleKey key);
    // The descriptor of the key's bundle under the base URL; null for a value that is no key.
    static std::unique_ptr<BundleDescriptor> Make(BundleKey key, std::string_view baseUrl);
    // The key's member name, as lookups log it.
    static std::string_view KeyName(BundleKey key);
};

} // namespace foundation
