/*
 * Derives a content bundle's name, URL and asset list from its description, then probes and
 * downloads it. ProbeSize stores the size of a bundle that is not cached yet; DownloadAndLoad
 * fetches the bundle and fills m_assets in the order of m_assetNames, so an index from IndexOf
 * fits both. Both coroutines dereference the manifest at once and so need a non-null one. m_loaded
 * is set as the last step, so a failed download returns without setting it.
 */
#include "foundation/content/BundleDescriptor.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/BundleDownload.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture2D.h"
#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/behaviours/DisposeAtEnd.h"
#include "foundation/content/StatusEvents.h"
#include "foundation/content/TextConstantsContent.h"

#include <charconv>
#include <optional>

namespace foundation {

namespace {

using Result = engine::WebRequest::Result;

// Covers these two errors only; DownloadAndLoad is stricter and accepts nothing but Success.
bool IsRequestFailure(Result result)
{
    return result == Result::ConnectionError || result == Result::ProtocolError;
}

// A decimal byte count; anything else (no header, a sign, other characters, too many digits) is
// logged when present and counts as nothing to download.
std::int64_t ParseSize(const std::optional<std::string>& header)
{
    if (!header)
        return 0;
    std::int64_t size = 0;
    const char* end = header->data() + header->size();
    const auto [stop, error] = std::from_chars(header->data(), end, size);
    // std::from_chars takes a leading minus sign and stops at the first character that does not
    // fit, hence the separate tests: "12x" yields 12 but stops before the end and is rejected, and
    // "-5" parses fully but is negative.
    if (header->empty() || error != std::errc() || stop != end || size < 0) {
        engine::Debug::LogWarning(std::string(TextConstants::BundleSizeUnreadable) + header->substr(0, 64));
        return 0;
    }
    return size;
}

} // namespace

std::string_view BundleKindName(BundleKind kind)
{
    switch (kind) {
    case BundleKind::Prefab:
        return TextConstants::BundleKindPrefab;
    case BundleKind::Texture:
        return TextConstants::BundleKindTexture;
    case BundleKind::Text:
        return TextConstants::BundleKindText;
    }
    // Reached when no case matches. With no default in the switch, a compiler that warns about
    // unhandled enumerators can point out a new kind without a name.
    return TextConstants::BundleKindUnknown;
}

BundleDescriptor::BundleDescriptor(std::string_view baseUrl, std::string_view name, BundleKind kind, PlatformFolder folder)
    : m_kind(kind)
{
    std::string kindText(BundleKindName(kind));
    kindText += TextConstants::KindSeparator;
    std::string listName = kindText;
    if (folder == PlatformFolder::With)
        listName += TextConstants::BundlePlatformFolder;
    listName += name;

    // The bundle name, and with it the URL and cache identity, is lower case, while the asset list
    // path keeps the original letter case.
    m_bundleName = engine::AsciiLower(listName);
    // Nothing is put between the two parts, so the base URL must already end in whatever separator
    // it needs.
    m_url = std::string(baseUrl) + m_bundleName;
    m_listPath = std::string(TextConstants::AssetNamesFolder) + listName;
    m_assetNames = ReadAssetNames(m_listPath);
}

std::vector<std::string> BundleDescriptor::ReadAssetNames(std::string_view resourcePath)
{
    const std::string pathLine = std::string(TextConstants::AssetNamesLog) + std::string(resourcePath);
    engine::Debug::Log(pathLine);
    const auto asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    // A missing list is logged and gives no names, which leaves DownloadAndLoad with no assets to
    // load.
    if (!asset) {
        engine::Debug::Log(pathLine + std::string(TextConstants::AssetNamesMissing));
        return {};
    }
    const std::string_view text = asset->text();
    engine::Debug::Log(std::string(TextConstants::AssetNamesTextLog) + std::string(text));
    return SplitAssetNames(text);
}

// Empty parts are kept: an empty text gives one empty name, not an empty list.
std::vector<std::string> BundleDescriptor::SplitAssetNames(std::string_view text)
{
    std::vector<std::string> names;
    for (;;) {
        const std::size_t colon = text.find(TextConstants::AssetNameSeparator);
        // Without a further separator colon is npos and substr takes the whole rest, so the last
        // name is added before the return.
        names.emplace_back(text.substr(0, colon));
        if (colon == std::string_view::npos)
            return names;
        text.remove_prefix(colon + 1);
    }
}

// Linear search with exact letter case; of duplicate names the first index is returned, and -1
// means not found.
int BundleDescriptor::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < m_assetNames.size(); ++i) {
        if (m_assetNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

engine::CachedAssetBundle BundleDescriptor::CacheIdentity(const engine::AssetBundleManifest& manifest) const
{
    // The cache knows the bundle by its prefixed name, the manifest by the bare one. The
    // manifest's hash acts as the version, so a changed hash no longer matches an older cached
    // copy.
    return {std::string(TextConstants::BundleCachePrefix) + m_bundleName, manifest.GetAssetBundleHash(m_bundleName)};
}

engine::Routine BundleDescriptor::ProbeSize(std::shared_ptr<const engine::AssetBundleManifest> manifest)
{
    // A cached version needs no download, so no request is sent and m_downloadSize stays as it
    // was.
    if (engine::Caching::IsVersionCached(CacheIdentity(*manifest)))
        co_return;

    // A HEAD request brings only the headers, so the size is learned without transferring the
    // bundle.
    DisposeAtEnd request(engine::WebRequest::Head(m_url));
    co_await request->SendWebRequest();
    if (IsRequestFailure(request->result())) {
        engine::Debug::LogWarning(std::string(TextConstants::BundleRequestFailed) + m_url);
        engine::Debug::LogWarning(request->error());
        co_return;
    }
    m_downloadSize = ParseSize(request->GetResponseHeader(TextConstants::BundleSizeHeader));
}

engine::Routine BundleDescriptor::DownloadAndLoad(std::shared_ptr<const engine::AssetBundleManifest> manifest)
{
    const engine::CachedAssetBundle identity = CacheIdentity(*manifest);
    // Has to come before the download, which may itself put this version in the cache and so
    // change the status reported.
    ReportCacheState(identity);

    DisposeAtEnd download(engine::BundleDownload::Get(m_url, identity));
    co_await download.get();
    DebugLogBuffer::AppendRaw(std::string(TextConstants::BundleFetchLog) + m_bundleName
        + std::string(TextConstants::BundleFetchLogBytes) + std::to_string(download->downloadedBytes()));

    // A download that ends without a usable bundle (bytes that are no bundle, the wrong version,
    // a refused cache name) fails like a failed request.
    std::shared_ptr<engine::AssetBundle> bundle = download->assetBundle();
    if (download->result() != Result::Success || !bundle) {
        StatusEvents::RaiseStatusText(std::string(TextConstants::BundleRequestFailed) + m_bundleName);
        engine::Debug::Log(download->error());
        co_return;
    }

    // Sized up front so that each asset lands at its name's index; a skipped one leaves an empty
    // slot.
    m_assets.assign(m_assetNames.size(), {});
    for (std::size_t i = 0; i < m_assetNames.size(); ++i) {
        const std::string& name = m_assetNames[i];
        LoadedAsset loaded;
        switch (m_kind) {
        case BundleKind::Prefab:
            loaded.object = engine::Ref<engine::Object>(bundle->LoadAsset<engine::GameObject>(name));
            break;
        case BundleKind::Texture:
            loaded.owned = bundle->LoadAsset<engine::Texture2D>(name);
            break;
        case BundleKind::Text:
            loaded.owned = bundle->LoadAsset<engine::TextAsset>(name);
            break;
        default:
            continue;
        }
        // Textures and texts are held through owned, and object is pointed at the same asset. The
        // prefab case has set object itself and leaves owned empty.
        if (loaded.owned)
            loaded.object = engine::Ref<engine::Object>(loaded.owned.get());
        // Waiting here spreads the work to one asset per frame, so 40 names take at least 40
        // frames.
        co_await engine::NextFrame {};
        m_assets[i] = std::move(loaded);
    }

    engine::Debug::Log(m_bundleName + std::string(TextConstants::BundleLoadedLog) + std::to_string(m_assets.size()));
    bundle.reset();
    // Older versions go only after the new one has loaded; a failed download returns earlier and
    // leaves them in the cache.
    ClearOldVersions(identity);
    m_loaded = true;
}

void BundleDescriptor::ReportCacheState(const engine::CachedAssetBundle& identity) const
{
    const std::string_view state = engine::Caching::IsVersionCached(identity) ? TextConstants::BundleCachedStatus
                                                                              : TextConstants::BundleFetchingStatus;
    StatusEvents::RaiseStatusText(std::string(state) + m_bundleName);
}

void BundleDescriptor::ClearOldVersions(const engine::CachedAssetBundle& identity)
{
    std::vector<engine::Hash128> versions;
    engine::Caching::GetCachedVersions(identity.name, versions);
    for (const engine::Hash128& version : versions) {
        // The version just loaded must be spared, or the next run would have to download it again.
        if (version != identity.hash)
            engine::Caching::ClearCachedVersion(identity.name, version);
    }
}

} // namespace foundation
