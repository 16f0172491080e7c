/*
 * Reads and writes PNG files in memory through libpng's simplified png_image interface, with
 * pixels as 8-bit RGBA. Both directions pass a negative row stride, which makes the file's top row
 * the last row in memory. A failure puts its reason in `error` and gives back no picture or no
 * bytes.
 */
#include "engine/content/detail/ImageCodecs.h"

#include <png.h>

#include <cstring>

namespace engine::detail {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// libpng leaves its reason in image.message; the fallback serves when that is blank.
std::string MessageOf(const png_image& image, const char* fallback)
{
    return image.message[0] != '\0' ? std::string(image.message) : std::string(fallback);
}

} // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes)
{
    // The length is tested first so that memcmp does not read past a short buffer.
    return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

// The simplified libpng interface keeps its own setjmp inside libpng, converts every colour type
// and bit depth to 8-bit RGBA and writes rows bottom-up when given a negative stride.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits, std::string& error)
{
    png_image image;
    // libpng expects the struct zeroed apart from the version, which it compares with its own.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = MessageOf(image, "unreadable PNG header");
        png_image_free(&image);
        return std::nullopt;
    }
    // Only the header has been read so far, so an oversized picture is refused before its pixels
    // are allocated. The reader is still open and has to be freed on this path.
    if (!limits.Allows(image.width, image.height)) {
        error = "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " is too large";
        png_image_free(&image);
        return std::nullopt;
    }
    // The format is set before the size and stride macros below, which depend on it: a 3 x 2
    // picture gives a stride of 12 and a size of 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // finish_read releases the reader whether it succeeds or not.
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), -stride, nullptr)) {
        error = MessageOf(image, "damaged PNG data");
        return std::nullopt;
    }
    return decoded;
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba, std::string& error)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "no pixels to encode";
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    // Without a buffer this call only works out the size needed; the second call writes the file.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), stride, nullptr)) {
        error = MessageOf(image, "PNG encoding failed");
        return {};
    }
    std::vector<std::uint8_t> encoded(size);
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgba.data(), stride, nullptr)) {
        error = MessageOf(image, "PNG encoding failed");
        return {};
    }
    // The second call sets size to the bytes it wrote, and the buffer is cut to that.
    encoded.resize(size);
    return encoded;
}

} // namespace engine::detail
