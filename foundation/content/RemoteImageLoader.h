#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/content/IRemoteImageLoader.h"

namespace foundation {

// Bytes that start with "GIF8" are decoded by GifDecoder in a coroutine on the host behaviour
// (bilinear, clamped; the first frame only, spread over engine frames); anything else goes to the
// engine's PNG/JPG decoder. Every Load makes a new texture.
class RemoteImageLoader final : public IRemoteImageLoader {
public:
    explicit RemoteImageLoader(engine::Ref<engine::Behaviour> host);

    void Load(SharedBytes bytes, Done done) override;

private:
    engine::Ref<engine::Behaviour> m_host;
};

} // namespace foundation
