#pragma once

#include "foundation/content/IByteCache.h"

#include <functional>
#include <string>

namespace foundation {

// Fetches the bytes behind a URL, once per run for each URL that succeeded.
class IByteDownloader {
public:
    using Done = std::function<void(SharedBytes)>;

    virtual ~IByteDownloader() = default;

    // `done` receives the bytes, or null on any failure; a null `done` is allowed. A cached URL
    // calls back before Get returns, an uncached one on the main thread once its request ends.
    virtual void Get(std::string url, Done done) = 0;
};

} // namespace foundation
