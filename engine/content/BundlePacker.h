#pragma once

#include "engine/content/Hash128.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct BundlePackOptions {
    // The file name of the manifest bundle in the output folder, and the name of its one entry.
    std::string manifestBundleName = "manifest";
    std::string manifestAssetName = "AssetBundleManifest";
};

struct BundlePackResult {
    // Bundle names (the lower-cased folder names) with their content hashes, ordered by name.
    std::vector<std::pair<std::string, Hash128>> bundles;
    Hash128 manifestHash;
};

// Packs a source folder into bundle files. Each folder directly inside `source` becomes one bundle,
// named after the folder in lower case (a valid cache name) and written to `output` under that
// name. Every file below the folder, at any depth, becomes an entry named after the file without
// its extension: .txt and .json are text, or prefab descriptions when a folder on their way is
// named "prefabs"; .png is a texture; anything else is bytes. Names starting with '.' are skipped.
// Then a manifest bundle listing every bundle with its hash is written beside them.
class BundlePacker {
public:
    // Nullopt with a logged error when a folder or entry name is invalid or repeated, a prefab is
    // not a JSON object, a .png is not a PNG, a file cannot be read or written, or `output` lies
    // inside `source`.
    static std::optional<BundlePackResult> Pack(const std::filesystem::path& source,
        const std::filesystem::path& output, const BundlePackOptions& options = {});
};

} // namespace engine
