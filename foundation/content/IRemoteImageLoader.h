#pragma once

#include "engine/content/Texture2D.h"
#include "foundation/content/IByteCache.h"

#include <functional>
#include <memory>

namespace foundation {

// Turns downloaded bytes into a texture: GIF through the client's own decoder (first frame
// only), PNG and JPG through the engine.
class IRemoteImageLoader {
public:
    using Done = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    virtual ~IRemoteImageLoader() = default;

    // `done` receives a new texture, or null when the bytes do not decode; a null `done` is
    // allowed. PNG and JPG call back before Load returns, GIF some engine frames later.
    virtual void Load(SharedBytes bytes, Done done) = 0;
};

} // namespace foundation
