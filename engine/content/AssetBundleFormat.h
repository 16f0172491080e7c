#pragma once

// The asset bundle file, version 1. Integers are little-endian and unsigned.
//
//   offset  size  field
//   0       4     magic "CBND"
//   4       2     format version (1)
//   6       2     reserved, 0
//   8       4     entry count
//   12            entries, one after another:
//                   1        kind (BundleEntryKind)
//                   2        name length in bytes, 1 to 256
//                   n        name, UTF-8 without NUL; unique within the bundle
//                   4        payload length
//                   p        payload: text and bytes as they are, a texture as a PNG file, a
//                            prefab or a manifest as UTF-8 JSON
//   end - 16 16   content hash (Hash128::Compute) of every byte before it: high 64 bits, then
//                 low 64 bits
//
// Nothing may follow the last entry but the hash. A reader checks every length against what is
// left before it reads, so a damaged file is refused before anything is allocated for it.

#include "engine/content/Hash128.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BundleEntryKind : std::uint8_t { Text = 1, Bytes = 2, Texture = 3, Prefab = 4, Manifest = 5 };

namespace bundle_format {

inline constexpr char kMagic[4] = {'C', 'B', 'N', 'D'};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kHeaderBytes = 12;
inline constexpr std::size_t kHashBytes = 16;
inline constexpr std::size_t kMaxNameBytes = 256;
// Kind, name length, a one-byte name and the payload length.
inline constexpr std::size_t kSmallestEntryBytes = 1 + 2 + 1 + 4;

} // namespace bundle_format

// How much a reader accepts from outside before it refuses the bundle.
struct AssetBundleLimits {
    std::size_t maxBundleBytes = std::size_t{1} << 30;
    std::size_t maxEntries = std::size_t{1} << 16;
};

// One entry as the index found it: the payload lies at [offset, offset + size) of the bundle bytes.
struct BundleEntry {
    BundleEntryKind kind = BundleEntryKind::Bytes;
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 0;
};

struct BundleIndex {
    Hash128 hash;
    std::vector<BundleEntry> entries;
};

// A name an entry may have: 1 to 256 bytes of valid UTF-8 without NUL.
bool IsValidBundleEntryName(std::string_view name);

// The hash a bundle file carries in its last 16 bytes, unchecked; invalid when it is too short.
Hash128 StoredBundleHash(std::span<const std::uint8_t> bundle);

// The entries of a bundle file, or nullopt with the reason in `error`.
std::optional<BundleIndex> ReadBundleIndex(std::span<const std::uint8_t> bytes, const AssetBundleLimits& limits,
    std::string& error);

} // namespace engine
