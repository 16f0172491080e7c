/*
 * Chooses a decoder by the first bytes and hands the texture, or null, to the callback. GIF data
 * needs an active host for its coroutine, so its callback outlives the call; other data is decoded
 * before Load returns. Missing or empty bytes end in null before either decoder is chosen.
 */
#include "foundation/content/RemoteImageLoader.h"

#include "engine/core/Log.h"
#include "foundation/gif/GifDecoder.h"
#include "foundation/content/TextConstantsImages.h"

#include <algorithm>
#include <array>

namespace foundation {

namespace {

// The size test must stay first, since the comparison reads four bytes. Both GIF87a and GIF89a
// match.
bool IsGif(const std::vector<std::uint8_t>& bytes)
{
    constexpr std::array<std::uint8_t, 4> signature { 'G', 'I', 'F', '8' };
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

} // namespace

RemoteImageLoader::RemoteImageLoader(engine::Ref<engine::Behaviour> host)
    : m_host(std::move(host))
{
}

void RemoteImageLoader::Load(SharedBytes bytes, Done done)
{
    // Holds done by reference, so it must not be called once the GIF branch has moved done into
    // firstFrame.
    auto finish = [&done](std::shared_ptr<engine::Texture2D> texture) {
        if (done)
            done(std::move(texture));
    };
    if (!bytes || bytes->empty()) {
        finish(nullptr);
        return;
    }
    if (IsGif(*bytes)) {
        if (!m_host || !m_host->isActiveAndEnabled()) {
            engine::Debug::LogError(TextConstants::RemoteImageHostInactiveError);
            finish(nullptr);
            return;
        }
        // A still picture: only the first frame is decoded.
        auto firstFrame = [done = std::move(done)](ParseResult<GifAnimation> animation) {
            // Stays null when decoding failed or gave no frame.
            std::shared_ptr<engine::Texture2D> texture;
            if (animation && !animation->frames.empty())
                texture = std::move(animation->frames.front().texture);
            if (done)
                done(std::move(texture));
        };
        m_host->StartCoroutine(GifDecoder::DecodeGifRoutine(std::move(bytes), std::move(firstFrame), engine::FilterMode::Bilinear,
            engine::TextureWrapMode::Clamp, false, GifFrameLimit::FirstFrame));
        return;
    }
    // The engine resizes the texture to the picture; a texture that fails to decode is dropped.
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32);
    if (engine::LoadImage(*texture, *bytes))
        finish(std::move(texture));
    else
        finish(nullptr);
}

} // namespace foundation
