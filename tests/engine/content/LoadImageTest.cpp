/*
 * Checks that LoadImage turns PNG and JPEG bytes into texture pixels, and that refused input
 * leaves the texture as it was. Pictures are made by the test encoders in file order, top row
 * first, while the texture counts rows from the bottom, so expected coordinates are flipped. PNG
 * results are compared exactly and JPEG ones through Near. The two table tests feed in broken or
 * oversized files, some of them built by cutting or patching a good one.
 */
#include "engine/content/Texture2D.h"

#include "engine/core/Log.h"
#include "tests/engine/content/ContentTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Color32;
using engine::Texture2D;
using namespace engine::test;

const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kHalfWhite(255, 255, 255, 128);

// Top row red, green; bottom row blue, half-transparent white (as the file stores them).
TestImage Quadrants() { return {2, 2, {kRed, kGreen, kBlue, kHalfWhite}}; }

// Each colour channel within `tolerance` of the expected one; JPEG is lossy.
::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance)
{
    const int channels[4][2] = {{actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b},
        {actual.a, expected.a}};
    for (const auto& channel : channels) {
        if (std::abs(channel[0] - channel[1]) > tolerance)
            return ::testing::AssertionFailure() << "(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                                 << "," << int(actual.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

// Patches the width and height of a PNG's IHDR chunk and its CRC.
Bytes WithPngSize(Bytes png, std::uint32_t width, std::uint32_t height)
{
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        // Big-endian, highest byte first: 8193 is 0x2001 and is written as 00 00 20 01.
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    put32(16, width); // signature (8), length (4), "IHDR" (4)
    put32(20, height);
    // The checksum is taken after both sizes are written, since it covers them; with a stale one a
    // decoder could reject the file before it ever looks at the size.
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 12; i < 12 + 4 + 13; ++i) { // over the type and the 13 data bytes
        crc ^= png[i];
        // The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // constant is mixed in just when a 1 bit is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put32(29, crc ^ 0xffffffffu);
    return png;
}

TEST(LoadImage, PngReplacesSizeAndPixelsWithTheBottomRowFirst)
{
    const Bytes png = EncodeTestPng(Quadrants());
    Texture2D texture(7, 7, engine::TextureFormat::ARGB32);
    ASSERT_TRUE(engine::LoadImage(texture, png));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 2);
    // Texture row 0 is the file's last row, so (0, 0) is blue, the third pixel of Quadrants.
    EXPECT_EQ(texture.GetPixel32(0, 0), kBlue);
    EXPECT_EQ(texture.GetPixel32(1, 0), kHalfWhite);
    EXPECT_EQ(texture.GetPixel32(0, 1), kRed);
    EXPECT_EQ(texture.GetPixel32(1, 1), kGreen);
    EXPECT_EQ(texture.format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(texture.applyCount(), 1);
}

TEST(LoadImage, GrayscalePngBecomesOpaqueGrey)
{
    const Bytes png = EncodeTestPng(SolidImage(3, 1, Color32(77, 77, 77, 255)), PNG_FORMAT_GRAY);
    Texture2D texture(1, 1);
    ASSERT_TRUE(engine::LoadImage(texture, png));
    // The file holds a single grey channel, so the alpha of 255 has to come from the decoder.
    EXPECT_EQ(texture.GetPixel32(2, 0), Color32(77, 77, 77, 255));
}

TEST(LoadImage, JpegDecodesUprightAndOpaque)
{
    // 16 x 16: the top half red, the bottom half blue, so each half fills whole 8 x 8 blocks.
    TestImage image = SolidImage(16, 16, kBlue);
    std::fill(image.topDown.begin(), image.topDown.begin() + 16 * 8, kRed);
    Texture2D texture(1, 1);
    ASSERT_TRUE(engine::LoadImage(texture, EncodeTestJpeg(image)));
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.height(), 16);
    // Row 12 from the bottom is file row 15 - 12 = 3, in the red half; row 3 is file row 12, in
    // the blue half.
    EXPECT_TRUE(Near(texture.GetPixel32(4, 12), kRed, 12));
    EXPECT_TRUE(Near(texture.GetPixel32(4, 3), kBlue, 12));
}

TEST(LoadImage, GrayscaleJpegDecodes)
{
    Texture2D texture(1, 1);
    ASSERT_TRUE(engine::LoadImage(texture, EncodeTestJpeg(SolidImage(8, 8, Color32(90, 90, 90, 255)), true)));
    EXPECT_TRUE(Near(texture.GetPixel32(3, 3), Color32(90, 90, 90, 255), 3));
}

TEST(LoadImage, BadBytesFailAndLeaveTheTextureAsItWas)
{
    const Bytes png = EncodeTestPng(SolidImage(32, 32, kGreen));
    const Bytes jpeg = EncodeTestJpeg(SolidImage(32, 32, kGreen));
    struct Case {
        const char* why;
        Bytes bytes;
    };
    // The offsets follow the PNG layout: the last 12 bytes are the end chunk, so two more cut into
    // the 4-byte checksum of the image data, and byte 29 is the first byte of the header's
    // checksum.
    const Case cases[] = {
        {"empty", {}},
        {"three bytes", {0x47, 0x49, 0x46}},
        {"garbage", Bytes(64, 0x5a)},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"PNG cut in its image data", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        // Without its end chunk a PNG still counts, as long as the image data is whole.
        {"PNG cut before the checksum of its image data", Bytes(png.begin(), png.end() - 12 - 2)},
        {"PNG with a damaged header checksum", [&] { Bytes b = png; b[29] ^= 0xff; return b; }()},
        {"JPEG start marker only", {0xff, 0xd8, 0xff}},
        {"JPEG cut in its scan", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() * 3 / 4))},
        {"JPEG cut in its header", Bytes(jpeg.begin(), jpeg.begin() + 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        Texture2D texture(3, 3);
        // A marked pixel, in a texture of another size than the 32 x 32 pictures, shows whether a
        // failed decode wrote anything.
        texture.SetPixel32(1, 1, kRed);
        EXPECT_FALSE(engine::LoadImage(texture, c.bytes));
        EXPECT_EQ(texture.width(), 3);
        EXPECT_EQ(texture.height(), 3);
        EXPECT_EQ(texture.GetPixel32(1, 1), kRed);
        EXPECT_EQ(texture.applyCount(), 0);
        // The capture is made anew for each case, so this asks for exactly one warning per refused
        // input.
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    }
}

TEST(LoadImage, RefusesPicturesPastTheSizeLimits)
{
    const int side = Texture2D::kMaxSide;
    struct Case {
        const char* why;
        Bytes bytes;
        bool accepted;
    };
    // At four bytes per pixel, 8193 x 8193 comes to 268,500,996 bytes, just over the 268,435,456
    // of 256 MiB.
    const Case cases[] = {
        {"PNG as wide as allowed", EncodeTestPng(SolidImage(side, 1, kRed)), true},
        {"PNG one pixel wider", EncodeTestPng(SolidImage(side + 1, 1, kRed)), false},
        {"JPEG as wide as allowed", EncodeTestJpeg(SolidImage(side, 1, kRed)), true},
        {"JPEG one pixel wider", EncodeTestJpeg(SolidImage(side + 1, 1, kRed)), false},
        // A header that claims 8193 x 8193 (over 256 MiB of pixels) in a tiny file.
        {"PNG header of a decompression bomb", WithPngSize(EncodeTestPng(SolidImage(1, 1, kRed)), 8193, 8193), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        Texture2D texture(2, 2);
        EXPECT_EQ(engine::LoadImage(texture, c.bytes), c.accepted);
        EXPECT_EQ(texture.width(), c.accepted ? side : 2);
    }
}

TEST(LoadImage, EncodeToPngRoundTrips)
{
    Texture2D texture(2, 2);
    ASSERT_TRUE(engine::LoadImage(texture, EncodeTestPng(Quadrants())));
    Texture2D copy(1, 1);
    ASSERT_TRUE(engine::LoadImage(copy, engine::EncodeToPNG(texture)));
    // Catches a missing flip on the way out: rows written in texture order would come back upside
    // down. Quadrants also has an alpha of 128, so lost transparency would show too.
    EXPECT_EQ(copy.GetPixels32(), texture.GetPixels32());
}

} // namespace
