/*
 * Holds a constant table of the content bundles and answers lookups by key. Find is where a key is
 * checked; Make and KeyName go through it and turn its null into a null descriptor or a fallback
 * name. The table is sorted by key value for indexing, while a separate array gives the
 * registration order.
 */
#include "foundation/content/BundleCatalogue.h"

#include "foundation/content/TextConstantsContent.h"

namespace foundation {

namespace {

// Find indexes this table by key value minus one, so the rows must stay in key order without gaps:
// CellObjects (1) is row 0 and Environment (15) is row 14. A misplaced row would make lookups
// return another bundle's entry.
constexpr std::array<BundleCatalogueEntry, BundleCatalogue::kBundleCount> kEntries {{
    {BundleKey::CellObjects, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName1},
    {BundleKey::Characters, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName2},
    {BundleKey::Structures, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName3},
    {BundleKey::Interface, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName4},
    {BundleKey::Effects, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName5},
    {BundleKey::Props, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName6},
    {BundleKey::Creatures, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName7},
    {BundleKey::Vegetation, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName8},
    {BundleKey::Images, BundleKind::Texture, PlatformFolder::With, TextConstants::BundleName9},
    {BundleKey::MapData, BundleKind::Text, PlatformFolder::With, TextConstants::BundleName10},
    {BundleKey::Spawnables, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName11},
    {BundleKey::BoardCells, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName12},
    {BundleKey::BoardUnits, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName13},
    {BundleKey::BoardItems, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName14},
    {BundleKey::Environment, BundleKind::Prefab, PlatformFolder::Without, TextConstants::BundleName15},
}};

// Lists each key once. Leaving one out still compiles: the array would be filled up with the value
// 0, which is no key and for which Find returns null.
constexpr std::array<BundleKey, BundleCatalogue::kBundleCount> kRegistrationOrder {
    BundleKey::Interface, BundleKey::Characters, BundleKey::Effects, BundleKey::CellObjects,
    BundleKey::Structures, BundleKey::Creatures, BundleKey::Vegetation, BundleKey::Props,
    BundleKey::Images, BundleKey::MapData, BundleKey::BoardCells, BundleKey::BoardUnits,
    BundleKey::BoardItems, BundleKey::Environment, BundleKey::Spawnables,
};

} // namespace

std::span<const BundleCatalogueEntry, BundleCatalogue::kBundleCount> BundleCatalogue::Entries()
{
    return kEntries;
}

std::span<const BundleKey, BundleCatalogue::kBundleCount> BundleCatalogue::RegistrationOrder()
{
    return kRegistrationOrder;
}

const BundleCatalogueEntry* BundleCatalogue::Find(BundleKey key)
{
    // Keys start at 1, rows at 0. A value of 0 gives -1 and 16 gives 15, and both fail the range
    // test below.
    const int index = static_cast<int>(key) - 1;
    if (index < 0 || index >= static_cast<int>(kEntries.size()))
        return nullptr;
    return &kEntries[static_cast<std::size_t>(index)];
}

std::unique_ptr<BundleDescriptor> BundleCatalogue::Make(BundleKey key, std::string_view baseUrl)
{
    const BundleCatalogueEntry* entry = Find(key);
    if (!entry)
        return nullptr;
    // Each call builds a new descriptor, whose constructor loads the bundle's asset name list, so
    // this is no cheap lookup.
    return std::make_unique<BundleDescriptor>(baseUrl, entry->name, entry->kind, entry->folder);
}

std::string_view BundleCatalogue::KeyName(BundleKey key)
{
    const BundleCatalogueEntry* entry = Find(key);
    return entry ? entry->name : TextConstants::BundleKeyUnknown;
}

} // namespace foundation
