#pragma once

#include "engine/content/Caching.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetBundleManifest;
}

namespace foundation {

// What a bundle holds; the member's name is part of the bundle's URL, name and list path.
enum class BundleKind {
    Prefab = 1,
    Texture = 2,
    Text = 3,
};

std::string_view BundleKindName(BundleKind kind);

// Whether the platform folder segment sits between the kind and the name.
enum class PlatformFolder {
    Without,
    With,
};

// One content bundle: where it is downloaded from, the name under which the manifest and the
// bundle cache know it, the names of its assets in list order (from a text asset shipped with the
// build) and, once loaded, the assets themselves, one slot per name.
class BundleDescriptor {
public:
    // Reads the asset name list at once. The URL and bundle name are lower-cased with ASCII rules
    // (never the current locale); the base URL and the list path keep their case.
    BundleDescriptor(std::string_view baseUrl, std::string_view name, BundleKind kind, PlatformFolder folder);
    BundleDescriptor(const BundleDescriptor&) = delete;
    BundleDescriptor& operator=(const BundleDescriptor&) = delete;

    BundleKind kind() const { return m_kind; }
    const std::string& url() const { return m_url; }
    const std::string& bundleName() const { return m_bundleName; }
    const std::string& listPath() const { return m_listPath; }
    const std::vector<std::string>& assetNames() const { return m_assetNames; }
    // Bytes to download, set by ProbeSize; 0 when the current version is cached or the probe failed.
    std::int64_t downloadSize() const { return m_downloadSize; }
    // True once DownloadAndLoad has loaded every asset it could; a failed download leaves it false.
    bool isLoaded() const { return m_loaded; }
    // The number of asset slots: 0 until loading starts, then one per name.
    std::size_t assetCount() const { return m_assets.size(); }

    // The ':'-separated names of the text asset at the resource path; empty pieces, line breaks
    // and repeats are kept as they are. A missing text gives no names.
    static std::vector<std::string> ReadAssetNames(std::string_view resourcePath);
    // The text split at every ':'; an empty text is one empty name.
    static std::vector<std::string> SplitAssetNames(std::string_view text);

    // The first position of the name in the list (exact comparison), -1 when absent.
    int IndexOf(std::string_view name) const;
    // The loaded asset at the index or of the name when it is a T; empty otherwise.
    template<typename T>
    engine::Ref<T> AssetAt(std::size_t index) const;
    template<typename T>
    engine::Ref<T> AssetNamed(std::string_view name) const;

    // The cache name (prefix and bundle name) with the hash the manifest gives the bundle.
    engine::CachedAssetBundle CacheIdentity(const engine::AssetBundleManifest& manifest) const;

    // Asks the content server for the size of the current version unless it is cached.
    engine::Routine ProbeSize(std::shared_ptr<const engine::AssetBundleManifest> manifest);
    // Fetches the current version through the bundle cache, loads one asset per frame into its
    // slot, then removes the other cached versions. On a failed download the status hub hears
    // which bundle failed and the bundle stays unloaded.
    engine::Routine DownloadAndLoad(std::shared_ptr<const engine::AssetBundleManifest> manifest);
    // Tells the status hub whether the version comes from the cache or the network.
    void ReportCacheState(const engine::CachedAssetBundle& identity) const;
    // Removes every cached version of the cache name except the identity's own.
    static void ClearOldVersions(const engine::CachedAssetBundle& identity);

private:
    struct LoadedAsset {
        // Textures and text assets are shared objects kept alive here; prefabs belong to the
        // prefab scene, so only the handle is kept.
        std::shared_ptr<engine::Object> owned;
        engine::Ref<engine::Object> object;
    };

    BundleKind m_kind;
    std::string m_url;
    std::string m_bundleName;
    std::string m_listPath;
    std::vector<std::string> m_assetNames;
    std::int64_t m_downloadSize = 0;
    std::vector<LoadedAsset> m_assets;
    bool m_loaded = false;
};

template<typename T>
engine::Ref<T> BundleDescriptor::AssetAt(std::size_t index) const
{
    if (index >= m_assets.size())
        return {};
    return m_assets[index].object.template As<T>();
}

template<typename T>
engine::Ref<T> BundleDescriptor::AssetNamed(std::string_view name) const
{
    const int index = IndexOf(name);
    return index < 0 ? engine::Ref<T>() : AssetAt<T>(static_cast<std::size_t>(index));
}

} // namespace foundation
