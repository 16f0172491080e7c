#pragma once

#include "engine/content/AssetBundleFormat.h"
#include "engine/content/Caching.h"
#include "engine/loop/AsyncOperation.h"
#include "engine/web/WebRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AssetBundle;

// Fetches a bundle and loads it; a coroutine awaits it with `co_await download`.
//
// With a cache identity whose version is held, the bundle is read from the cache and the
// operation is done before Get returns (no request is sent). Otherwise the bundle is downloaded
// with a WebRequest GET and checked: its own content hash, and when the identity's hash is valid,
// that the bundle is that version. A checked bundle with a valid identity hash is stored in the
// cache (atomically) under that hash, then loaded. A cached file that fails the check is removed
// and downloaded again.
//
// Results are WebRequest's: the request's own ConnectionError or ProtocolError; DataProcessingError
// (with no bundle) for bytes that are no valid bundle, a hash that does not match, or a cache name
// that is refused. Main thread only.
class BundleDownload final : public AsyncOperation {
public:
    using Result = WebRequest::Result;

    // Download only; nothing is cached.
    static std::shared_ptr<BundleDownload> Get(std::string url, const AssetBundleLimits& limits = {});
    static std::shared_ptr<BundleDownload> Get(std::string url, CachedAssetBundle cached,
        const AssetBundleLimits& limits = {});

    const std::string& url() const { return m_url; }
    Result result() const { return m_result; }
    const std::string& error() const { return m_error; }
    // Bytes received over the network; 0 when served from the cache.
    std::uint64_t downloadedBytes() const;
    bool servedFromCache() const { return m_servedFromCache; }
    // The loaded bundle once done with Success, else null.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_bundle; }

    // Cancels a pending download (the operation then never completes) and lets go of the bundle;
    // a loaded bundle stays loaded in the engine. Idempotent.
    void Dispose();

    ~BundleDownload() override;

private:
    struct Key {};

public:
    BundleDownload(Key, std::string url, std::optional<CachedAssetBundle> cached, const AssetBundleLimits& limits);

private:
    void Start();
    bool TryLoadFromCache();
    void StartRequest();
    void OnRequestDone();
    void Finish(Result result, std::string error);

    std::string m_url;
    std::optional<CachedAssetBundle> m_cached;
    AssetBundleLimits m_limits;
    std::shared_ptr<WebRequest> m_request;
    std::shared_ptr<WebRequestAsyncOperation> m_requestOperation;
    Result m_result = Result::InProgress;
    std::string m_error;
    std::uint64_t m_downloadedBytes = 0;
    bool m_servedFromCache = false;
    bool m_disposed = false;
    std::shared_ptr<AssetBundle> m_bundle;
};

} // namespace engine
