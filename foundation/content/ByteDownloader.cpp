#include "foundation/content/ByteDownloader.h"

#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "foundation/behaviours/DisposeAtEnd.h"
#include "foundation/content/IByteCache.h"
#include "foundation/content/TextConstantsImages.h"
#include "foundation/behaviours/WebLink.h"

#include <string_view>

namespace foundation {

namespace {

engine::Routine DownloadRoutine(std::string url, IByteDownloader::Done done, std::weak_ptr<IByteCache*> cache)
{
    DisposeAtEnd request(engine::WebRequest::Get(url));
    co_await request->SendWebRequest();

    SharedBytes bytes;
    const auto& data = request->downloadHandler().data();
    if (request->result() == engine::WebRequest::Result::Success && !data.empty()) {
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
    if (!WebLink::IsWebAddress(url)) {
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
