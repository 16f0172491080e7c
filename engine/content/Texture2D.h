#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The format a texture was created with. Pixels are always stored as RGBA bytes; the format is
// recorded so callers that ask for it get back what they chose.
enum class TextureFormat { ARGB32, RGBA32 };

// A 2D texture held in memory as RGBA32 pixels.
//
// Orientation: pixel (0, 0) is the bottom-left. Every bulk accessor (GetPixels32, SetPixels32,
// SetPixelData, GetRawTextureData) walks rows bottom-up, left to right within a row. Decoded
// images (top-down files) are flipped on load so that their bottom row is row 0.
class Texture2D : public Texture {
public:
    // Largest side and decoded size accepted by LoadImage and Reinitialize; larger images are
    // refused instead of allocated.
    static constexpr int kMaxSide = 16384;
    static constexpr std::size_t kMaxDecodedBytes = std::size_t { 256 } * 1024 * 1024;

    // Every pixel starts transparent black. A negative or oversized request gives a 0 x 0 texture
    // and a logged error.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    ~Texture2D() override = default;

    TextureFormat format() const { return m_format; }

    // Out-of-range coordinates follow the wrap mode: Repeat/Mirror/MirrorOnce wrap, Clamp
    // clamps. An empty texture reads as clear and ignores writes.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);

    std::vector<Color32> GetPixels32() const;
    // Needs exactly width * height colours; otherwise logs an error and changes nothing.
    bool SetPixels32(std::span<const Color32> colors);
    // Raw RGBA bytes, width * height * 4 of them; otherwise logs an error and changes nothing.
    bool SetPixelData(std::span<const std::uint8_t> rgba);
    std::span<const std::uint8_t> GetRawTextureData() const { return m_pixels; }

    // Marks the pixels as uploaded. There is no GPU here; the count lets tests see uploads.
    void Apply();
    int applyCount() const { return m_applyCount; }
    // True when pixels changed since the last Apply.
    bool isDirty() const { return m_dirty; }

    // Resizes to a new size (pixels become transparent black). False with a logged error for a
    // negative or oversized request.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format);
    // Resizes to a new size and takes `rgba` (width * height * 4 bytes, bottom row first) as the
    // pixels, without a copy. False with a logged error, and nothing changed, for a size outside
    // the allowed one or a buffer of another length.
    bool Reinitialize(int width, int height, std::vector<std::uint8_t>&& rgba);

protected:
    // Releases the pixels and leaves a 0 x 0 texture that is dead.
    void DestroyNow() override;

private:
    friend bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes);
    // Takes already validated RGBA pixels (bottom-up) of the given size.
    void Adopt(int width, int height, std::vector<std::uint8_t> pixels);
    std::size_t IndexOf(int x, int y) const;

    TextureFormat m_format;
    std::vector<std::uint8_t> m_pixels;
    int m_applyCount = 0;
    bool m_dirty = false;
};

// Decodes a PNG or JPEG file into `texture`, replacing its size and pixels. On bad, truncated or
// oversized bytes returns false with a logged warning and leaves the texture as it was. A decoded
// picture counts as uploaded (Apply is called).
bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes);

// The texture as a PNG file (8-bit RGBA); empty with a logged error for an empty texture.
std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);

} // namespace engine
