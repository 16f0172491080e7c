#include "engine/content/BundleDownload.h"

#include "engine/content/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

namespace engine {

std::shared_ptr<BundleDownload> BundleDownload::Get(std::string url, const AssetBundleLimits& limits)
{
    auto download = std::make_shared<BundleDownload>(Key{}, std::move(url), std::nullopt, limits);
    download->Start();
    return download;
}

std::shared_ptr<BundleDownload> BundleDownload::Get(std::string url, CachedAssetBundle cached,
    const AssetBundleLimits& limits)
{
    auto download = std::make_shared<BundleDownload>(Key{}, std::move(url), std::move(cached), limits);
    download->Start();
    return download;
}

BundleDownload::BundleDownload(Key, std::string url, std::optional<CachedAssetBundle> cached,
    const AssetBundleLimits& limits)
    : m_url(std::move(url))
    , m_cached(std::move(cached))
    , m_limits(limits)
{
}

BundleDownload::~BundleDownload()
{
    if (m_request)
        m_request->Dispose();
}

std::uint64_t BundleDownload::downloadedBytes() const
{
    return m_request && !m_request->isDisposed() ? m_request->downloadedBytes() : m_downloadedBytes;
}

void BundleDownload::Start()
{
    if (m_cached) {
        auto normalized = Caching::NormalizeName(m_cached->name);
        if (!normalized) {
            Debug::LogError("BundleDownload " + m_url + ": refused the cache name \"" + m_cached->name.substr(0, 64) + "\"");
            Finish(Result::DataProcessingError, "invalid cache name");
            return;
        }
        m_cached->name = std::move(*normalized);
        if (TryLoadFromCache())
            return;
    }
    StartRequest();
}

bool BundleDownload::TryLoadFromCache()
{
    if (!Caching::IsVersionCached(*m_cached))
        return false;
    const auto file = Caching::VersionFile(m_cached->name, m_cached->hash);
    auto bytes = file ? ReadBinaryFile(*file) : std::nullopt;
    auto bundle = bytes ? AssetBundle::LoadFromMemory(std::move(*bytes), m_limits) : nullptr;
    if (bundle && bundle->hash() == m_cached->hash) {
        m_bundle = std::move(bundle);
        m_servedFromCache = true;
        Finish(Result::Success, {});
        return true;
    }
    if (bundle)
        bundle->Unload(true);
    Debug::LogWarning("bundle cache: the cached " + m_cached->name + " " + m_cached->hash.ToString()
        + " is damaged; it is removed and downloaded again");
    (void)Caching::ClearCachedVersion(m_cached->name, m_cached->hash);
    return false;
}

void BundleDownload::StartRequest()
{
    m_request = WebRequest::Get(m_url);
    m_request->SetMaxBodyBytes(m_limits.maxBundleBytes);
    std::weak_ptr<AsyncOperation> weakSelf = weak_from_this();
    // The request keeps only a weak hold on its operation; this download holds it.
    m_requestOperation = m_request->SendWebRequest();
    m_requestOperation->OnCompleted([weakSelf](AsyncOperation&) {
        if (auto self = std::static_pointer_cast<BundleDownload>(weakSelf.lock()))
            self->OnRequestDone();
    });
}

void BundleDownload::OnRequestDone()
{
    if (m_disposed)
        return;
    m_downloadedBytes = m_request->downloadedBytes();
    const Result result = m_request->result();
    if (result != Result::Success) {
        Finish(result, m_request->error());
        return;
    }
    const auto& bytes = m_request->downloadHandler().data();
    auto bundle = AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(bytes), m_limits);
    if (!bundle) {
        Finish(Result::DataProcessingError, "the downloaded bundle is malformed");
        return;
    }
    if (m_cached && m_cached->hash.isValid()) {
        if (bundle->hash() != m_cached->hash) {
            bundle->Unload(true);
            Debug::LogError("BundleDownload " + m_url + ": expected version " + m_cached->hash.ToString() + ", got "
                + bundle->hash().ToString());
            Finish(Result::DataProcessingError, "the downloaded bundle does not match its hash");
            return;
        }
        const auto file = Caching::VersionFile(m_cached->name, m_cached->hash);
        const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!file || !WriteFileAtomically(*file, content))
            Debug::LogWarning("bundle cache: " + m_cached->name + " is loaded but could not be stored");
    }
    m_bundle = std::move(bundle);
    Finish(Result::Success, {});
}

void BundleDownload::Finish(Result result, std::string error)
{
    m_result = result;
    m_error = std::move(error);
    if (m_request) {
        m_downloadedBytes = m_request->downloadedBytes();
        m_request->Dispose(); // the body is no longer needed
    }
    Complete();
}

void BundleDownload::Dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_request)
        m_request->Dispose();
    m_bundle.reset();
}

} // namespace engine
