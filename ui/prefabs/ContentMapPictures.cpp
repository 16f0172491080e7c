/*
 * Looks map pictures up by name in the downloader's images bundle.
 */
#include "ui/prefabs/ContentMapPictures.h"

#include "engine/content/Texture2D.h"
#include "foundation/content/BundleCatalogue.h"
#include "foundation/content/ContentDownloader.h"

namespace ui {

ContentMapPictures::ContentMapPictures(foundation::ContentDownloader& content)
    : m_content(&content)
{
}

engine::Ref<engine::Texture2D> ContentMapPictures::MapPicture(std::string_view name) const
{
    // Tested on each call, since the handle can empty after construction; callers then get an
    // empty picture handle.
    if (!m_content)
        return {};
    return m_content->GetAsset<engine::Texture2D>(foundation::BundleKey::Images, name);
}

} // namespace ui
