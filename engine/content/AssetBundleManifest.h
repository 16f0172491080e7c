#pragma once

#include "engine/content/Hash128.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The list of every bundle of the content with the hash of its current version, read from a
// manifest entry: {"bundles": [{"name": "...", "hash": "32 hex digits"}, ...]}.
class AssetBundleManifest : public Object {
public:
    // Null with the reason in `error` for text that is not such a list (a missing or non-string
    // member, a hash that is not 32 hex digits, a name listed twice).
    static std::shared_ptr<AssetBundleManifest> FromJson(std::string name, std::string_view json, std::string& error);

    AssetBundleManifest(std::string name, std::vector<std::pair<std::string, Hash128>> bundles);

    // The names in the order the manifest lists them.
    std::vector<std::string> GetAllAssetBundles() const;
    // The invalid hash for a name the manifest does not list.
    Hash128 GetAssetBundleHash(std::string_view bundleName) const;

private:
    std::vector<std::pair<std::string, Hash128>> m_bundles;
};

} // namespace engine
