#include "engine/content/detail/ImageCodecs.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace engine::detail {
namespace {

// libjpeg reports errors through a callback that must not return; it jumps back to the setjmp of
// the decoding step that is running. Only C frames of libjpeg lie between, so no destructor is
// skipped. Warnings (corrupt or missing data, which libjpeg would paper over with grey) fail too.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void OnJpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        OnJpegError(info);
}

struct JpegDecodeState {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    bool created = false;
};

// Each step keeps only trivially destructible locals, as a longjmp back to its setjmp requires.
bool ReadJpegHeader(JpegDecodeState& state, std::span<const std::uint8_t> bytes)
{
    if (setjmp(state.errors.jump))
        return false;
    jpeg_create_decompress(&state.info);
    state.created = true;
    jpeg_mem_src(&state.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&state.info, TRUE);
    return true;
}

bool ReadJpegPixels(JpegDecodeState& state, std::uint8_t* pixels, std::size_t stride)
{
    if (setjmp(state.errors.jump))
        return false;
    state.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&state.info);
    const JDIMENSION height = state.info.output_height;
    while (state.info.output_scanline < height) {
        // Files are top-down; the first scanline is the top row, stored last.
        JSAMPROW row = pixels + static_cast<std::size_t>(height - 1 - state.info.output_scanline) * stride;
        jpeg_read_scanlines(&state.info, &row, 1);
    }
    jpeg_finish_decompress(&state.info);
    return true;
}

} // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits, std::string& error)
{
    JpegDecodeState state{};
    state.info.err = jpeg_std_error(&state.errors.base);
    state.errors.base.error_exit = OnJpegError;
    state.errors.base.emit_message = OnJpegMessage;

    std::optional<DecodedImage> result;
    if (!ReadJpegHeader(state, bytes)) {
        error = state.errors.message;
    } else if (state.info.jpeg_color_space == JCS_CMYK || state.info.jpeg_color_space == JCS_YCCK) {
        error = "CMYK JPEG is not supported";
    } else if (!limits.Allows(state.info.image_width, state.info.image_height)) {
        error = "JPEG of " + std::to_string(state.info.image_width) + " x " + std::to_string(state.info.image_height)
            + " is too large";
    } else {
        DecodedImage decoded;
        decoded.width = static_cast<int>(state.info.image_width);
        decoded.height = static_cast<int>(state.info.image_height);
        const std::size_t stride = static_cast<std::size_t>(decoded.width) * 4;
        decoded.rgba.resize(stride * static_cast<std::size_t>(decoded.height));
        if (ReadJpegPixels(state, decoded.rgba.data(), stride))
            result = std::move(decoded);
        else
            error = state.errors.message;
    }
    if (state.created)
        jpeg_destroy_decompress(&state.info);
    return result;
}

} // namespace engine::detail
