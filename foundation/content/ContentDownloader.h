#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "foundation/content/BundleCatalogue.h"
#include "foundation/content/BundleDescriptor.h"
#include "foundation/IDialogPresenter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AssetBundleManifest;
class GameObject;
}

namespace foundation {

struct ContentAddresses;
class DiskSpaceInfo;

// Brings the game's content onto the machine before play: fetches the content manifest, sizes the
// bundles the cache does not hold, compares that with the free disk space, asks the player to
// confirm (or says how much space is missing), then downloads and loads every bundle and announces
// through StatusEvents::AllLoaded, once, that all of them are loaded. A bundle that fails is named
// to the player, who may try again or quit. Starts by itself one frame after it is made.
// Afterwards other code takes loaded assets out by bundle key and asset name. Main thread only.
class ContentDownloader : public engine::Behaviour {
public:
    ContentDownloader() = default;
    ~ContentDownloader() override;

    // A prefab whose root carries a ContentDownloader; the container instantiates and injects it.
    static engine::GameObject& CreatePrefab();

    void Construct(IDialogPresenter& dialogs, DiskSpaceInfo& diskSpace, ContentAddresses& addresses);

    // Registers the fifteen bundles (reading their asset name lists).
    void Awake() override;
    // Starts the manifest fetch.
    void Start() override;

    // The position of the name in the key's asset name list, -1 when absent; the lookup is logged.
    int IndexOfAsset(BundleKey key, std::string_view name) const;
    // The loaded asset of the name when it is a T, else empty; the lookup is logged.
    template<typename T>
    engine::Ref<T> GetAsset(BundleKey key, std::string_view name) const;
    // The loaded asset at the index when it is a T, else empty.
    template<typename T>
    engine::Ref<T> GetAssetAt(BundleKey key, std::size_t index) const;

    // Null for a value that is not one of the keys.
    const BundleDescriptor* Bundle(BundleKey key) const;
    // The bundles in the order in which they are probed and loaded.
    std::vector<const BundleDescriptor*> Bundles() const;
    // True once every bundle is loaded and AllLoaded was raised.
    bool allLoaded() const { return m_allLoaded; }

    engine::Routine FetchManifest();
    engine::Routine PrepareDownload(std::shared_ptr<const engine::AssetBundleManifest> manifest);
    engine::Routine DownloadAndLoadAll(std::shared_ptr<const engine::AssetBundleManifest> manifest);
    // Closes the open dialog and starts loading the bundles that are not loaded yet, unless that
    // is already under way.
    void StartDownload(std::shared_ptr<const engine::AssetBundleManifest> manifest);

private:
    void RegisterBundles();
    static void LogAssetLookup(std::string_view name);
    // Every dialog of the pipeline becomes the open dialog, the one that StartDownload closes.
    void ShowDialog(std::string message, std::vector<DialogChoice> choices);
    void ShowQuitDialog(std::string_view message);
    void ShowFailedBundles(const std::vector<const BundleDescriptor*>& failed);
    DialogChoice DownloadChoice(std::string_view label);

    engine::Transient<IDialogPresenter*> m_dialogs;
    engine::Transient<DiskSpaceInfo*> m_diskSpace;
    engine::Transient<ContentAddresses*> m_addresses;
    engine::Transient<engine::Ref<engine::Component>> m_openDialog;
    engine::Transient<std::vector<std::pair<BundleKey, std::unique_ptr<BundleDescriptor>>>> m_bundles;
    engine::Transient<std::shared_ptr<const engine::AssetBundleManifest>> m_manifest;
    engine::Transient<engine::Coroutine> m_loading;
    engine::Transient<bool> m_allLoaded;
};

template<typename T>
engine::Ref<T> ContentDownloader::GetAsset(BundleKey key, std::string_view name) const
{
    LogAssetLookup(name);
    const BundleDescriptor* bundle = Bundle(key);
    return bundle ? bundle->AssetNamed<T>(name) : engine::Ref<T>();
}

template<typename T>
engine::Ref<T> ContentDownloader::GetAssetAt(BundleKey key, std::size_t index) const
{
    const BundleDescriptor* bundle = Bundle(key);
    return bundle ? bundle->AssetAt<T>(index) : engine::Ref<T>();
}

} // namespace foundation
