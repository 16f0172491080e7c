#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/content/IByteDownloader.h"

#include <memory>

namespace foundation {

// Downloads with a plain GET (no headers, time-out or retry) in a coroutine on the host
// behaviour, and keeps each non-empty successful body in the cache. Only http and https
// addresses are fetched: the addresses come from the server.
class ByteDownloader final : public IByteDownloader {
public:
    ByteDownloader(engine::Ref<engine::Behaviour> host, IByteCache& cache);

    void Get(std::string url, Done done) override;

private:
    engine::Ref<engine::Behaviour> m_host;
    // A download that ends after this downloader is gone no longer touches the cache.
    std::shared_ptr<IByteCache*> m_cache;
};

} // namespace foundation
