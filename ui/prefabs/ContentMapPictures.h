#pragma once

#include "ui/ports/IMapPictureSource.h"

namespace foundation {
class ContentDownloader;
}

namespace ui {

// The map pictures of the content downloader: textures of the images bundle. The downloader is
// a scene object; once it is gone every picture is missing.
class ContentMapPictures final : public IMapPictureSource {
public:
    explicit ContentMapPictures(foundation::ContentDownloader& content);

    engine::Ref<engine::Texture2D> MapPicture(std::string_view name) const override;

private:
    engine::Ref<foundation::ContentDownloader> m_content;
};

} // namespace ui
