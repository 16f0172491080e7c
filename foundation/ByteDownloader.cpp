/*
 * Fetches the bytes of a web address, from the cache when it has them and otherwise by a coroutine
 * on the host behaviour. Get tests for an empty URL, a cached copy, a web scheme and an active
 * host, in that order, and answers the callback before returning when one of these settles the
 * matter. The callback receives null for a failed or empty download.
 */
#include "foundation/ByteDownloader.h"

#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "foundation/IByteCache.h"
#include "foundation/TextConstantsImages.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace foundation {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsWebAddress(std::string_view url)
{
    return StartsWithIgnoringCase(url, TextConstants::RemoteImageHttpScheme) || StartsWithIgnoringCase(url, TextConstants::RemoteImageHttpsScheme);
}

// Lets go of the request however the routine ends, also when it is stopped or a callback throws.
struct DisposeAtEnd {
    std::shared_ptr<engine::WebRequest> request;
    ~DisposeAtEnd() { request->Dispose(); }
};

// The parameters are held by value because the coroutine outlives the call to Get. The weak
// pointer follows the downloader's holder of the cache, not the cache: once the holder is gone,
// the result is still reported but no longer cached.
engine::Routine DownloadRoutine(std::string url, IByteDownloader::Done done, std::weak_ptr<IByteCache*> cache)
{
    DisposeAtEnd request { engine::WebRequest::Get(url) };
    co_await request.request->SendWebRequest();

    SharedBytes bytes;
    const auto& data = request.request->downloadHandler().data();
    if (request.request->result() == engine::WebRequest::Result::Success && !data.empty()) {
        // Copied out, because the request is disposed when the routine ends.
        bytes = std::make_shared<const std::vector<std::uint8_t>>(data);
        if (auto alive = cache.lock())
            (*alive)->Add(url, bytes);
    }
    if (done)
        done(std::move(bytes));
}

} // namespace

ByteDownloader::ByteDownloader(engine::Ref<engine::Behaviour> host, IByteCache& cache)
    : m_host(std::move(host))
    , m_cache(std::make_shared<IByteCache*>(&cache))
{
}

void ByteDownloader::Get(std::string url, Done done)
{
    if (url.empty()) {
        if (done)
            done(nullptr);
        return;
    }
    if (auto cached = (*m_cache)->TryGet(url)) {
        if (done)
            done(std::move(cached));
        return;
    }
    if (!IsWebAddress(url)) {
        engine::Debug::LogError(std::string(TextConstants::RemoteImageSchemeError) + url);
        if (done)
            done(nullptr);
        return;
    }
    if (!m_host || !m_host->isActiveAndEnabled()) {
        engine::Debug::LogError(TextConstants::RemoteImageHostInactiveError);
        if (done)
            done(nullptr);
        return;
    }
    m_host->StartCoroutine(DownloadRoutine(std::move(url), std::move(done), m_cache));
}

} // namespace foundation
