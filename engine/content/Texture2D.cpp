/*
 * Keeps a picture as one RGBA byte array and reads, writes, resizes, loads and encodes it.
 * Single-pixel calls find their bytes through IndexOf, which wraps the coordinates; the bulk calls
 * walk the array in storage order. Size and array change together, so that m_pixels holds width *
 * height * 4 bytes, and a resize is checked before Adopt puts both in place. Pixel writes set
 * m_dirty and Apply clears it. LoadImage decodes into a separate buffer first, so a failed decode
 * leaves the texture alone.
 */
#include "engine/content/Texture2D.h"

#include "engine/content/detail/ImageCodecs.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The decoders get the same limits as the constructor and Reinitialize. Both parts matter: 8192 x
// 8192 takes exactly 256 MiB and passes, while 16384 x 16384 has allowed sides but would take 1
// GiB and is refused.
constexpr detail::ImageLimits kImageLimits{Texture2D::kMaxSide, Texture2D::kMaxDecodedBytes};

// A zero side means a valid empty texture, which Allows alone would refuse. The signs are tested
// as well, or -1 x 0 would pass as empty.
bool SizeAllowed(int width, int height)
{
    return width >= 0 && height >= 0 && (width == 0 || height == 0 || kImageLimits.Allows(width, height));
}

// The cast comes first so that the whole product is computed in size_t, not int.
std::size_t ByteCount(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

// Maps a coordinate outside [0, size) into it the way the wrap mode samples.
int WrapCoordinate(int value, int size, TextureWrapMode mode)
{
    if (value >= 0 && value < size)
        return value;
    switch (mode) {
    case TextureWrapMode::Repeat: {
        // The remainder takes the sign of the value: with size 4, -1 gives -1, which is moved up
        // to 3.
        const int wrapped = value % size;
        return wrapped < 0 ? wrapped + size : wrapped;
    }
    case TextureWrapMode::Mirror: {
        // One period is the row forwards and then backwards: with size 4, 4 maps to 3 and 7 to 0,
        // and -1 becomes 7 and so 0 as well.
        const int period = 2 * size;
        int wrapped = value % period;
        if (wrapped < 0)
            wrapped += period;
        return wrapped < size ? wrapped : period - 1 - wrapped;
    }
    case TextureWrapMode::MirrorOnce: {
        // Mirrors about the low edge, then holds at the last pixel: with size 4, -1 gives 0, -4
        // gives 3, and -5 gives 4, which is cut to 3. Adding 1 before negating keeps the lowest
        // int from overflowing.
        const int mirrored = value < 0 ? -(value + 1) : value;
        return std::min(mirrored, size - 1);
    }
    case TextureWrapMode::Clamp:
        break;
    }
    return std::clamp(value, 0, size - 1);
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : m_format(format)
{
    if (!SizeAllowed(width, height)) {
        Debug::LogError("Texture2D of " + std::to_string(width) + " x " + std::to_string(height)
            + " is outside the allowed size; made empty");
        width = 0;
        height = 0;
    }
    SetSize(width, height);
    m_pixels.assign(ByteCount(this->width(), this->height()), 0);
}

// Callers must first make sure that there are pixels, since wrapping divides by the size. With
// width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
std::size_t Texture2D::IndexOf(int x, int y) const
{
    const int column = WrapCoordinate(x, width(), wrapMode());
    const int row = WrapCoordinate(y, height(), wrapMode());
    return (static_cast<std::size_t>(row) * width() + column) * 4;
}

Color32 Texture2D::GetPixel32(int x, int y) const
{
    if (m_pixels.empty())
        return {};
    const std::uint8_t* pixel = m_pixels.data() + IndexOf(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 color)
{
    if (m_pixels.empty())
        return;
    std::uint8_t* pixel = m_pixels.data() + IndexOf(x, y);
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = color.a;
    m_dirty = true;
}

Color Texture2D::GetPixel(int x, int y) const { return static_cast<Color>(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32(color)); }

std::vector<Color32> Texture2D::GetPixels32() const
{
    std::vector<Color32> colors(m_pixels.size() / 4);
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = {m_pixels[i * 4], m_pixels[i * 4 + 1], m_pixels[i * 4 + 2], m_pixels[i * 4 + 3]};
    return colors;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors)
{
    if (colors.size() * 4 != m_pixels.size()) {
        Debug::LogError("SetPixels32 on " + name() + ": " + std::to_string(colors.size()) + " colours for a "
            + std::to_string(width()) + " x " + std::to_string(height()) + " texture");
        return false;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        m_pixels[i * 4] = colors[i].r;
        m_pixels[i * 4 + 1] = colors[i].g;
        m_pixels[i * 4 + 2] = colors[i].b;
        m_pixels[i * 4 + 3] = colors[i].a;
    }
    m_dirty = true;
    return true;
}

bool Texture2D::SetPixelData(std::span<const std::uint8_t> rgba)
{
    if (rgba.size() != m_pixels.size()) {
        Debug::LogError("SetPixelData on " + name() + ": " + std::to_string(rgba.size()) + " bytes for a "
            + std::to_string(width()) + " x " + std::to_string(height()) + " texture");
        return false;
    }
    // An empty texture or span may have a null data pointer, which memcpy must not be given even
    // for zero bytes.
    if (!rgba.empty())
        std::memcpy(m_pixels.data(), rgba.data(), rgba.size());
    m_dirty = true;
    return true;
}

void Texture2D::Apply()
{
    ++m_applyCount;
    m_dirty = false;
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, m_format); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format)
{
    if (!SizeAllowed(width, height)) {
        Debug::LogError("Reinitialize of " + name() + " to " + std::to_string(width) + " x " + std::to_string(height)
            + " is outside the allowed size");
        return false;
    }
    m_format = format;
    Adopt(width, height, std::vector<std::uint8_t>(ByteCount(width, height), 0));
    return true;
}

// The buffer is moved from only after both checks, so a refused one stays intact with the caller.
// The recorded format is kept.
bool Texture2D::Reinitialize(int width, int height, std::vector<std::uint8_t>&& rgba)
{
    if (!SizeAllowed(width, height) || rgba.size() != ByteCount(width, height)) {
        Debug::LogError("Reinitialize of " + name() + " to " + std::to_string(width) + " x " + std::to_string(height) + " with "
            + std::to_string(rgba.size()) + " bytes of pixels is refused");
        return false;
    }
    Adopt(width, height, std::move(rgba));
    return true;
}

void Texture2D::Adopt(int width, int height, std::vector<std::uint8_t> pixels)
{
    SetSize(width, height);
    m_pixels = std::move(pixels);
    m_dirty = true;
}

void Texture2D::DestroyNow()
{
    m_pixels = {};
    SetSize(0, 0);
    Texture::DestroyNow();
}

bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes)
{
    if (!texture.IsAlive()) {
        Debug::LogWarning("LoadImage: the texture has been destroyed");
        return false;
    }
    std::string error;
    std::optional<detail::DecodedImage> decoded;
    // The leading bytes choose the decoder; the texture's name plays no part.
    if (detail::LooksLikePng(bytes))
        decoded = detail::DecodePng(bytes, kImageLimits, error);
    else if (detail::LooksLikeJpeg(bytes))
        decoded = detail::DecodeJpeg(bytes, kImageLimits, error);
    else
        error = "neither PNG nor JPEG (" + std::to_string(bytes.size()) + " bytes)";
    if (!decoded) {
        Debug::LogWarning("LoadImage into " + texture.name() + " failed: " + error);
        return false;
    }
    // Adopt does not check the size again, because the decoders were given kImageLimits. It marks
    // the pixels dirty, and Apply then clears that and counts one upload.
    texture.Adopt(decoded->width, decoded->height, std::move(decoded->rgba));
    texture.Apply();
    return true;
}

std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture)
{
    std::string error;
    auto encoded = detail::EncodePng(texture.width(), texture.height(), texture.GetRawTextureData(), error);
    // An empty result is the sign of failure; a 0 x 0 texture ends here because EncodePng refuses
    // it.
    if (encoded.empty())
        Debug::LogError("EncodeToPNG of " + texture.name() + " failed: " + error);
    return encoded;
}

} // namespace engine
