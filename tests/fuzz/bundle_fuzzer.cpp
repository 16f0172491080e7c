// Arbitrary bytes through the asset bundle reader and the manifests a bundle carries. The input's
// last 16 bytes are replaced by its content hash first, so that damaged indexes get past the
// hash check and are read: an index the reader accepts only ever points inside the file, at
// entries with valid, unique names.

#include "engine/content/AssetBundleFormat.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/Hash128.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::uint8_t> WithItsHash(std::span<const std::uint8_t> input)
{
    std::vector<std::uint8_t> bundle(input.begin(), input.end());
    const std::size_t hashBytes = engine::bundle_format::kHashBytes;
    if (bundle.size() < hashBytes)
        return bundle;
    const auto hash = engine::Hash128::Compute(std::span(bundle).first(bundle.size() - hashBytes));
    for (std::size_t i = 0; i < 8; ++i) {
        bundle[bundle.size() - hashBytes + i] = static_cast<std::uint8_t>(hash.high() >> (8 * i));
        bundle[bundle.size() - 8 + i] = static_cast<std::uint8_t>(hash.low() >> (8 * i));
    }
    return bundle;
}

void ReadIndex(std::span<const std::uint8_t> bundle)
{
    engine::AssetBundleLimits limits;
    limits.maxEntries = 4096;
    std::string error;
    const auto index = engine::ReadBundleIndex(bundle, limits, error);
    if (!index) {
        if (error.empty())
            __builtin_trap();
        return;
    }
    if (index->hash != engine::StoredBundleHash(bundle))
        __builtin_trap();
    std::set<std::string_view> names;
    for (const engine::BundleEntry& entry : index->entries) {
        if (entry.offset > bundle.size() || entry.size > bundle.size() - entry.offset
            || !engine::IsValidBundleEntryName(entry.name) || !names.insert(entry.name).second)
            __builtin_trap();
        if (entry.kind != engine::BundleEntryKind::Manifest)
            continue;
        const auto payload = bundle.subspan(entry.offset, entry.size);
        const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
        std::string manifestError;
        const auto manifest = engine::AssetBundleManifest::FromJson(entry.name, text, manifestError);
        if (!manifest && manifestError.empty())
            __builtin_trap();
        if (manifest) {
            for (const std::string& listed : manifest->GetAllAssetBundles()) {
                if (!manifest->GetAssetBundleHash(listed).isValid())
                    __builtin_trap();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span input(data, size);
    ReadIndex(input);
    ReadIndex(WithItsHash(input));
    return 0;
}
