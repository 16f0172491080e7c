/*
 * Turns the bytes of a bundle into an indexed, shared object and builds its assets when they are
 * first asked for. Loading puts the bundle in a process-wide list that co-owns it, so it lives on
 * until Unload even if callers drop their pointers. A typed load finds the entry by name, checks
 * its kind and then fills or reuses the slot at the entry's position. Unload clears the slots and
 * bytes but leaves the entries and name tables, so lookups must test m_loaded first.
 */
#include "engine/content/AssetBundle.h"

#include "engine/content/AssetBundleManifest.h"
#include "engine/content/PrefabLoader.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture2D.h"
#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AudioClip.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::shared_ptr<AssetBundle>>& LoadedBundles()
{
    static std::vector<std::shared_ptr<AssetBundle>> bundles;
    return bundles;
}

// Takes the bundle out of the loaded list; the caller's copy may be the last owner.
std::shared_ptr<AssetBundle> TakeFromLoaded(const AssetBundle* bundle)
{
    auto& bundles = LoadedBundles();
    const auto found = std::find_if(bundles.begin(), bundles.end(), [&](const auto& held) { return held.get() == bundle; });
    if (found == bundles.end())
        return nullptr;
    // Moved out before the erase, so that removing the list element cannot destroy a bundle whose
    // own Unload is still running.
    auto taken = std::move(*found);
    bundles.erase(found);
    return taken;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes,
    const AssetBundleLimits& limits)
{
    if (bytes.size() > limits.maxBundleBytes) { // refused before the copy
        Debug::LogError("AssetBundle::LoadFromMemory: bundle of " + std::to_string(bytes.size())
            + " bytes exceeds the limit of " + std::to_string(limits.maxBundleBytes));
        return nullptr;
    }
    return LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), limits);
}

// The index is read before the bytes are moved into the bundle; on failure nothing is registered.
// Loading the same bytes twice gives two separate bundles, as no duplicate check is made.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t>&& bytes,
    const AssetBundleLimits& limits)
{
    std::string error;
    auto index = ReadBundleIndex(bytes, limits, error);
    if (!index) {
        Debug::LogError("AssetBundle::LoadFromMemory: " + error);
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>(std::move(*index), std::move(bytes));
    LoadedBundles().push_back(bundle);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return LoadedBundles(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects)
{
    // A copy, because each Unload erases its bundle from the real list and would invalidate the
    // iteration.
    const auto bundles = LoadedBundles();
    for (const auto& bundle : bundles)
        bundle->Unload(unloadAllLoadedObjects);
}

// Slot i belongs to entry i. Members are initialised in declaration order, so the class must
// declare m_entries before m_slots, whose size is taken from it.
AssetBundle::AssetBundle(BundleIndex index, std::vector<std::uint8_t> bytes)
    : m_bytes(std::move(bytes))
    , m_entries(std::move(index.entries))
    , m_slots(m_entries.size())
    , m_hash(index.hash)
{
    m_byName.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_byName.emplace(m_entries[i].name, i);
}

AssetBundle::~AssetBundle() = default;

const BundleEntry* AssetBundle::Find(std::string_view name) const
{
    if (const auto exact = m_byName.find(name); exact != m_byName.end())
        return &m_entries[exact->second];
    // The lower-case table is built at the first exact miss. An exact match wins: with an entry
    // "Hero", asking for "Hero" stops above, while "HERO" is found here as "hero".
    if (m_byFoldedName.empty()) {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_byFoldedName.emplace(AsciiLower(m_entries[i].name), i);
    }
    const auto folded = m_byFoldedName.find(AsciiLower(name));
    return folded == m_byFoldedName.end() ? nullptr : &m_entries[folded->second];
}

// Gives null after Unload, for an unknown name and for an entry of another kind.
const BundleEntry* AssetBundle::FindOfKind(std::string_view name, BundleEntryKind kind) const
{
    if (!m_loaded)
        return nullptr;
    const BundleEntry* entry = Find(name);
    return entry && entry->kind == kind ? entry : nullptr;
}

// The view points into m_bytes and ends with Unload. The range is not checked here: offset and
// size must lie within the bytes.
std::span<const std::uint8_t> AssetBundle::PayloadOf(const BundleEntry& entry) const
{
    return std::span<const std::uint8_t>(m_bytes).subspan(entry.offset, entry.size);
}

// The entry must be a reference into m_entries, not a copy: its index is its distance from the
// first element, so the third entry gives slot 2.
AssetBundle::Loaded& AssetBundle::SlotOf(const BundleEntry& entry)
{
    return m_slots[static_cast<std::size_t>(&entry - m_entries.data())];
}

std::shared_ptr<Object> AssetBundle::SharedAsset(const BundleEntry* entry,
    const std::function<std::shared_ptr<Object>(const BundleEntry&)>& make)
{
    if (!entry)
        return nullptr;
    Loaded& slot = SlotOf(*entry);
    // A failed make leaves the slot empty, so the next request tries again and may log the same
    // error again.
    if (!slot.asset)
        slot.asset = make(*entry);
    return slot.asset;
}

std::string_view AssetBundle::PayloadText(const BundleEntry& entry) const
{
    const auto payload = PayloadOf(entry);
    return {reinterpret_cast<const char*>(payload.data()), payload.size()};
}

std::shared_ptr<TextAsset> AssetBundle::LoadText(std::string_view name)
{
    const BundleEntry* entry = FindOfKind(name, BundleEntryKind::Text);
    if (!entry)
        entry = FindOfKind(name, BundleEntryKind::Bytes);
    return std::static_pointer_cast<TextAsset>(SharedAsset(entry, [&](const BundleEntry& found) {
        return std::make_shared<TextAsset>(found.name, std::string(PayloadText(found)));
    }));
}

std::shared_ptr<Texture2D> AssetBundle::LoadTexture(std::string_view name)
{
    const BundleEntry* entry = FindOfKind(name, BundleEntryKind::Texture);
    return std::static_pointer_cast<Texture2D>(SharedAsset(entry, [&](const BundleEntry& found) {
        auto texture = std::make_shared<Texture2D>(0, 0);
        texture->SetName(found.name);
        if (LoadImage(*texture, PayloadOf(found)))
            return texture;
        Debug::LogError("AssetBundle: the texture " + found.name + " cannot be decoded");
        // Typed rather than nullptr, since both returns of the lambda must deduce the same type.
        return std::shared_ptr<Texture2D>();
    }));
}

// The slot keeps ownership and the caller gets a bare pointer, which must not be relied on after
// Unload drops the slots.
GameObject* AssetBundle::LoadPrefab(std::string_view name)
{
    const BundleEntry* entry = FindOfKind(name, BundleEntryKind::Prefab);
    if (!entry)
        return nullptr;
    Loaded& slot = SlotOf(*entry);
    if (!slot.prefab)
        slot.prefab = PrefabLoader::FromJson(PayloadText(*entry), entry->name);
    return slot.prefab.get();
}

std::shared_ptr<AssetBundleManifest> AssetBundle::LoadManifest(std::string_view name)
{
    const BundleEntry* entry = FindOfKind(name, BundleEntryKind::Manifest);
    return std::static_pointer_cast<AssetBundleManifest>(SharedAsset(entry, [&](const BundleEntry& found) {
        std::string error;
        auto manifest = AssetBundleManifest::FromJson(found.name, PayloadText(found), error);
        if (!manifest)
            Debug::LogError("AssetBundle: the manifest " + found.name + " is unreadable: " + error);
        return manifest;
    }));
}

std::shared_ptr<AudioClip> AssetBundle::LoadAudio(std::string_view name)
{
    const BundleEntry* entry = FindOfKind(name, BundleEntryKind::Bytes);
    return std::static_pointer_cast<AudioClip>(SharedAsset(entry, [&](const BundleEntry& found) {
        return AudioClip::LoadFromMemory(found.name, PayloadOf(found));
    }));
}

std::vector<std::string> AssetBundle::NamesOf(std::initializer_list<BundleEntryKind> kinds) const
{
    std::vector<std::string> names;
    if (!m_loaded)
        return names;
    for (const BundleEntry& entry : m_entries) {
        if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end())
            names.push_back(entry.name);
    }
    return names;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    return NamesOf({BundleEntryKind::Text, BundleEntryKind::Bytes, BundleEntryKind::Texture, BundleEntryKind::Prefab,
        BundleEntryKind::Manifest});
}

// True for an entry of any kind, with the same case-insensitive fallback as the loads.
bool AssetBundle::Contains(std::string_view name) const { return m_loaded && Find(name) != nullptr; }

void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (!m_loaded)
        return;
    // Cleared first, so a repeated or nested Unload returns at once.
    m_loaded = false;
    // The slots move to a local, so destroying assets below does not walk a member that other
    // calls could reach.
    auto slots = std::move(m_slots);
    m_slots = {};
    m_bytes = {};
    if (unloadAllLoadedObjects) {
        for (Loaded& slot : slots) {
            if (slot.asset)
                Object::DestroyImmediate(slot.asset.get());
            if (slot.prefab)
                Object::DestroyImmediate(slot.prefab.get());
        }
    }
    // The list may hold the last owner. This local delays the bundle's destruction to the end of
    // the function, after the last use of a member.
    const auto keepAlive = TakeFromLoaded(this);
}

void AssetBundle::DestroyNow()
{
    Object::DestroyNow();
    // Comes last because it may release the final owner; no member may be touched afterwards. With
    // false, assets that callers still share are not destroyed.
    Unload(false);
}

} // namespace engine
