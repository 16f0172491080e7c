#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace foundation {
class IByteDownloader;
class IRemoteImageLoader;
} // namespace foundation

namespace items {

// Downloads and decodes the icons of the item screens. Only http and https addresses are
// fetched; any other is logged and counts as a failed download.
class ItemIconFetch {
public:
    using Done = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    ItemIconFetch() = default;
    ItemIconFetch(foundation::IByteDownloader* downloader, foundation::IRemoteImageLoader* images)
        : m_downloader(downloader)
        , m_images(images)
    {
    }

    // `done` gets the texture, or null when the address is empty or refused, the download or the
    // decode fails, or a service is missing. `wanted` is asked after the download and after the
    // decode: once it is false, `done` is never called.
    void Fetch(const std::string& url, std::function<bool()> wanted, Done done) const;

private:
    foundation::IByteDownloader* m_downloader = nullptr;
    foundation::IRemoteImageLoader* m_images = nullptr;
};

} // namespace items
