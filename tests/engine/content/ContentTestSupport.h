/*
 * Makes pictures in memory, encodes them as PNG or JPEG byte vectors, and moves such vectors to
 * and from disk for the content tests. Pixels stay in file order from TestImage to the encoder,
 * and the encoders rely on topDown holding width times height entries.
 */
#pragma once

// Test-side image encoders written straight against libpng and libjpeg, so decoding is checked
// against files the engine's own code did not make.

#include "engine/math/Color32.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::test {

using Bytes = std::vector<std::uint8_t>;

// Rows top-down, as image files store them.
struct TestImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> topDown;
};

inline TestImage SolidImage(int width, int height, Color32 color)
{
    return {width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height, color)};
}

// Handles two layouts: one byte per pixel, taken from red, for PNG_FORMAT_GRAY, and four bytes in
// R, G, B, A order otherwise. The format passed in must match one of them. Returns an empty vector
// if encoding fails.
inline Bytes EncodeTestPng(const TestImage& image, png_uint_32 format = PNG_FORMAT_RGBA)
{
    std::vector<std::uint8_t> pixels;
    for (const Color32& c : image.topDown) {
        if (format == PNG_FORMAT_GRAY) {
            pixels.push_back(c.r);
        } else {
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = format;
    png_alloc_size_t size = 0;
    // With a null buffer libpng just reports the size needed; the second call does the writing. A
    // row stride of 0 means the rows are packed without gaps.
    png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes encoded(size);
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels.data(), 0, nullptr))
        return {};
    encoded.resize(size);
    return encoded;
}

inline Bytes EncodeTestJpeg(const TestImage& image, bool grayscale = false)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = grayscale ? 1 : 3;
    info.in_color_space = grayscale ? JCS_GRAYSCALE : JCS_RGB;
    // Reads in_color_space, so that field has to be set first; the quality call comes after
    // because this one would reset it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row;
    for (int y = 0; y < image.height; ++y) {
        row.clear();
        for (int x = 0; x < image.width; ++x) {
            const Color32& c = image.topDown[static_cast<std::size_t>(y) * image.width + x];
            if (grayscale)
                row.push_back(c.r);
            else
                row.insert(row.end(), {c.r, c.g, c.b});
        }
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocated the buffer because it was passed in as null, and its address and size are
    // final only after jpeg_finish_compress. jpeg_destroy_compress does not free it, hence the
    // copy and the free.
    Bytes encoded(buffer, buffer + size);
    std::free(buffer);
    return encoded;
}

// Creates missing parent folders and replaces an existing file. The stream is a temporary, so it
// is closed when the statement ends and the file can be read straight afterwards.
inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    WriteFile(path, Bytes(text.begin(), text.end()));
}

// A file that cannot be opened gives an empty vector, not an error.
inline Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace engine::test
