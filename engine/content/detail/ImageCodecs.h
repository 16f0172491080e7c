#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::detail {

// Pixels as RGBA bytes, rows bottom-up (row 0 is the bottom of the picture).
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The largest picture a decoder agrees to allocate for.
struct ImageLimits {
    int maxSide = 0;
    std::size_t maxDecodedBytes = 0;

    bool Allows(std::uint64_t width, std::uint64_t height) const
    {
        return width > 0 && height > 0 && width <= static_cast<std::uint64_t>(maxSide)
            && height <= static_cast<std::uint64_t>(maxSide) && width * height * 4 <= maxDecodedBytes;
    }
};

bool LooksLikePng(std::span<const std::uint8_t> bytes);
bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

// Each returns the picture, or nullopt with the reason in `error`. Nothing is allocated for a
// picture the limits refuse.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits, std::string& error);
std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits, std::string& error);

// `rgba` holds width * height * 4 bytes, rows bottom-up. Empty on failure, with the reason in `error`.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba, std::string& error);

} // namespace engine::detail
