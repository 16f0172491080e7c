#pragma once

#include "engine/content/AssetBundleFormat.h"
#include "engine/content/Hash128.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class AssetBundleManifest;
class AudioClip;
class GameObject;
class TextAsset;
class Texture2D;

// A loaded bundle file (see AssetBundleFormat.h) whose assets are made on demand. The engine keeps
// every loaded bundle until Unload, so a caller may drop its pointer and the bundle stays loaded.
//
// LoadAsset<T>(name) by type:
//   TextAsset           text and bytes entries           -> std::shared_ptr<TextAsset>
//   Texture2D           texture entries, decoded now     -> std::shared_ptr<Texture2D>
//   GameObject          prefab entries                   -> GameObject* (a prefab, owned by the
//                                                           prefab scene; hold it in a Ref)
//   AssetBundleManifest manifest entries                 -> std::shared_ptr<AssetBundleManifest>
//   AudioClip           bytes entries (WAV, Ogg Vorbis)  -> std::shared_ptr<AudioClip>
// A name is matched exactly, else without regard to ASCII case. A name the bundle does not hold,
// or holds as another kind, gives null without a log line; an entry that cannot be made (a bad
// PNG, a bad prefab, bytes that are no sound) gives null with a logged error. Loading the same name twice gives the same
// object. Main thread only.
class AssetBundle : public Object {
public:
    // Null with a logged error for a malformed, truncated, oversized or damaged bundle. The span
    // overload copies the bytes; the vector overload keeps them.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes,
        const AssetBundleLimits& limits = {});
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t>&& bytes,
        const AssetBundleLimits& limits = {});

    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

    template<typename T>
    auto LoadAsset(std::string_view name);
    // Every entry of T's kind, in bundle order; entries that cannot be made are left out.
    template<typename T>
    auto LoadAllAssets();

    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;
    // The content hash the bundle carries (the one a manifest lists for it).
    Hash128 hash() const { return m_hash; }
    bool isLoaded() const { return m_loaded; }

    // Lets go of the bundle's bytes and removes it from the loaded bundles; later loads give null.
    // With unloadAllLoadedObjects the assets made from it are destroyed too (textures release
    // their pixels, prefabs are destroyed); without, they live on with their holders.
    void Unload(bool unloadAllLoadedObjects);

    // Made through LoadFromMemory.
    AssetBundle(BundleIndex index, std::vector<std::uint8_t> bytes);
    ~AssetBundle() override;

protected:
    void DestroyNow() override;

private:
    struct Loaded {
        std::shared_ptr<Object> asset;
        Ref<GameObject> prefab;
    };

    // Exact match first, then ASCII case-insensitive; null when the bundle has no such name.
    const BundleEntry* Find(std::string_view name) const;
    const BundleEntry* FindOfKind(std::string_view name, BundleEntryKind kind) const;
    std::span<const std::uint8_t> PayloadOf(const BundleEntry& entry) const;
    std::string_view PayloadText(const BundleEntry& entry) const;
    Loaded& SlotOf(const BundleEntry& entry);
    // The entry's shared asset, made by `make` on first use; a failed make is tried again later.
    std::shared_ptr<Object> SharedAsset(const BundleEntry* entry,
        const std::function<std::shared_ptr<Object>(const BundleEntry&)>& make);

    std::shared_ptr<TextAsset> LoadText(std::string_view name);
    std::shared_ptr<Texture2D> LoadTexture(std::string_view name);
    GameObject* LoadPrefab(std::string_view name);
    std::shared_ptr<AssetBundleManifest> LoadManifest(std::string_view name);
    std::shared_ptr<AudioClip> LoadAudio(std::string_view name);
    std::vector<std::string> NamesOf(std::initializer_list<BundleEntryKind> kinds) const;

    std::vector<std::uint8_t> m_bytes;
    std::vector<BundleEntry> m_entries;
    std::vector<Loaded> m_slots; // parallel to m_entries
    // Keys view the names in m_entries, which never change after construction.
    std::unordered_map<std::string_view, std::size_t> m_byName;
    mutable std::unordered_map<std::string, std::size_t> m_byFoldedName; // built on first use
    Hash128 m_hash;
    bool m_loaded = true;
};

template<typename T>
auto AssetBundle::LoadAsset(std::string_view name)
{
    if constexpr (std::is_same_v<T, TextAsset>)
        return LoadText(name);
    else if constexpr (std::is_same_v<T, Texture2D>)
        return LoadTexture(name);
    else if constexpr (std::is_same_v<T, GameObject>)
        return LoadPrefab(name);
    else if constexpr (std::is_same_v<T, AssetBundleManifest>)
        return LoadManifest(name);
    else if constexpr (std::is_same_v<T, AudioClip>)
        return LoadAudio(name);
    else
        static_assert(sizeof(T) == 0, "a bundle holds text assets, textures, prefabs, manifests and sounds");
}

template<typename T>
auto AssetBundle::LoadAllAssets()
{
    std::vector<std::string> names;
    if constexpr (std::is_same_v<T, TextAsset>)
        names = NamesOf({BundleEntryKind::Text, BundleEntryKind::Bytes});
    else if constexpr (std::is_same_v<T, Texture2D>)
        names = NamesOf({BundleEntryKind::Texture});
    else if constexpr (std::is_same_v<T, GameObject>)
        names = NamesOf({BundleEntryKind::Prefab});
    else if constexpr (std::is_same_v<T, AssetBundleManifest>)
        names = NamesOf({BundleEntryKind::Manifest});
    else if constexpr (std::is_same_v<T, AudioClip>)
        names = NamesOf({BundleEntryKind::Bytes});
    std::vector<decltype(LoadAsset<T>(std::string_view()))> assets;
    for (const std::string& name : names) {
        if (auto asset = LoadAsset<T>(name))
            assets.push_back(std::move(asset));
    }
    return assets;
}

} // namespace engine
