/*
 * Chains a byte download and an image decode and reports through one callback; the early refusals
 * call it at once, before Fetch returns.
 */
#include "items/ItemIconFetch.h"

#include "engine/content/Texture2D.h"
#include "engine/core/Log.h"
#include "foundation/behaviours/WebLink.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "items/TextConstantsItems.h"

namespace items {

void ItemIconFetch::Fetch(const std::string& url, std::function<bool()> wanted, Done done) const
{
    if (url.empty() || !m_downloader || !m_images) {
        done(nullptr);
        return;
    }
    if (!foundation::WebLink::IsWebAddress(url)) {
        engine::Debug::LogWarning(std::string(TextConstants::IconAddressRefusedLog) + url.substr(0, 200));
        done(nullptr);
        return;
    }
    // Copied to a local so that the callback does not capture this: the fetcher may be replaced or
    // gone when the bytes arrive, while the loader itself must still exist.
    foundation::IRemoteImageLoader* images = m_images;
    m_downloader->Get(url, [images, wanted, done](foundation::SharedBytes bytes) {
        if (!wanted())
            return;
        if (!bytes) {
            done(nullptr);
            return;
        }
        images->Load(std::move(bytes), [wanted, done](std::shared_ptr<engine::Texture2D> texture) {
            if (wanted())
                done(std::move(texture));
        });
    });
}

} // namespace items
