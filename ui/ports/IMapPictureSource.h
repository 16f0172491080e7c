#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Texture2D;
}

namespace ui {

// Where the map panel takes its map pictures from: the content downloader's images bundle (see
// ContentMapPictures).
class IMapPictureSource {
public:
    virtual ~IMapPictureSource() = default;

    // The loaded picture of that name, or an empty handle.
    virtual engine::Ref<engine::Texture2D> MapPicture(std::string_view name) const = 0;
};

} // namespace ui
