/*
 * Exercises Texture2D as a block of four-byte pixels stored row by row from the bottom left.
 * Single reads and writes map coordinates through the wrap mode, while bulk writes demand the
 * exact length and otherwise change nothing. Writes mark the texture dirty until Apply.
 * Reinitialize replaces size and contents together or refuses with an error and keeps the old
 * ones, and destroying the texture leaves an empty object that can still be called.
 */
#include "engine/content/Texture2D.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::TextureWrapMode;

// A 3 x 2 texture whose pixel (x, y) has red = x and green = y, so a read names its source.
Texture2D CoordinateTexture()
{
    Texture2D texture(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            texture.SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255));
    }
    return texture;
}

TEST(Texture2D, StartsTransparentWithTheRecordedFormat)
{
    Texture2D texture(4, 3, engine::TextureFormat::ARGB32);
    EXPECT_EQ(texture.width(), 4);
    EXPECT_EQ(texture.height(), 3);
    EXPECT_EQ(texture.format(), engine::TextureFormat::ARGB32);
    // Each of the 4 * 3 pixels takes four bytes, which makes 48.
    EXPECT_EQ(texture.GetRawTextureData().size(), 4u * 3u * 4u);
    EXPECT_EQ(texture.GetPixel32(3, 2), Color32(0, 0, 0, 0));
}

TEST(Texture2D, OutOfRangeCoordinatesFollowTheWrapMode)
{
    struct Case {
        TextureWrapMode mode;
        int x;
        int expectedX;
    };
    // With width 3, Mirror runs 0 1 2 2 1 0 and then repeats, so 5 and 6 both read column 0.
    // MirrorOnce reflects once, -3 becoming -1 - (-3) = 2, and stays at the edge beyond that.
    // INT_MIN is listed because negating it overflows an int.
    const Case cases[] = {
        {TextureWrapMode::Repeat, 3, 0},
        {TextureWrapMode::Repeat, -1, 2},
        {TextureWrapMode::Repeat, INT_MIN, 1}, // INT_MIN % 3 == -2
        {TextureWrapMode::Clamp, -5, 0},
        {TextureWrapMode::Clamp, INT_MAX, 2},
        {TextureWrapMode::Mirror, 3, 2},
        {TextureWrapMode::Mirror, 5, 0},
        {TextureWrapMode::Mirror, 6, 0},
        {TextureWrapMode::Mirror, -1, 0},
        {TextureWrapMode::MirrorOnce, -1, 0},
        {TextureWrapMode::MirrorOnce, -3, 2},
        {TextureWrapMode::MirrorOnce, INT_MIN, 2},
        {TextureWrapMode::MirrorOnce, 7, 2},
    };
    // One texture serves all cases, since the wrap mode changes how coordinates are looked up and
    // not the stored pixels.
    Texture2D texture = CoordinateTexture();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " x=" + std::to_string(c.x));
        texture.SetWrapMode(c.mode);
        EXPECT_EQ(texture.GetPixel32(c.x, 1).r, c.expectedX);
        // y is in range, so green must stay 1 whatever happens to x.
        EXPECT_EQ(texture.GetPixel32(c.x, 1).g, 1);
    }
}

TEST(Texture2D, WritesOutsideWrapLikeReads)
{
    Texture2D texture = CoordinateTexture();
    texture.SetWrapMode(TextureWrapMode::Repeat);
    texture.SetPixel32(-1, -1, Color32(9, 9, 9, 9));
    // With Repeat, (-1, -1) lands on (3 - 1, 2 - 1) = (2, 1).
    EXPECT_EQ(texture.GetPixel32(2, 1), Color32(9, 9, 9, 9));
}

TEST(Texture2D, BulkPixelsRunBottomUpAndRefuseTheWrongCount)
{
    Texture2D texture = CoordinateTexture();
    // Kept as a snapshot, to show further down that the refused writes changed nothing.
    const auto pixels = texture.GetPixels32();
    ASSERT_EQ(pixels.size(), 6u);
    EXPECT_EQ(pixels[0], Color32(0, 0, 0, 255)); // bottom-left first
    // The index is y * width + x, here 1 * 3 + 2 = 5.
    EXPECT_EQ(pixels[5], Color32(2, 1, 0, 255)); // top-right last

    engine::LogCapture log;
    const std::vector<Color32> tooFew(5, Color32(1, 1, 1, 1));
    EXPECT_FALSE(texture.SetPixels32(tooFew));
    // 23 bytes, one short of the 24 that six pixels need.
    const std::vector<std::uint8_t> wrongBytes(6 * 4 - 1, 7);
    EXPECT_FALSE(texture.SetPixelData(wrongBytes));
    EXPECT_EQ(texture.GetPixels32(), pixels);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);

    std::vector<std::uint8_t> rgba(6 * 4, 0);
    // Pixel (1, 1) has index 1 * 3 + 1 = 4, and at four bytes a pixel its red is byte 16.
    rgba[4 * 4] = 200; // red of (1, 1): the second row is the top one
    EXPECT_TRUE(texture.SetPixelData(rgba));
    EXPECT_EQ(texture.GetPixel32(1, 1).r, 200);
}

TEST(Texture2D, ApplyCountsUploadsAndClearsTheChange)
{
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, engine::Color::red());
    EXPECT_TRUE(texture.isDirty());
    // Apply clears the dirty flag and adds one to the count. The pixels stay readable afterwards.
    texture.Apply();
    EXPECT_FALSE(texture.isDirty());
    EXPECT_EQ(texture.applyCount(), 1);
    EXPECT_EQ(texture.GetPixel(0, 0), engine::Color::red());
}

TEST(Texture2D, ReinitializeResizesAndRefusesOversizedRequests)
{
    engine::LogCapture log;
    Texture2D texture = CoordinateTexture();
    EXPECT_TRUE(texture.Reinitialize(5, 1, engine::TextureFormat::ARGB32));
    EXPECT_EQ(texture.width(), 5);
    // The old pixel (0, 0) was black with alpha 255, so alpha 0 shows that the contents were
    // cleared and not carried over.
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(texture.format(), engine::TextureFormat::ARGB32);

    EXPECT_FALSE(texture.Reinitialize(Texture2D::kMaxSide + 1, 1));
    EXPECT_FALSE(texture.Reinitialize(-1, 4));
    // Each side alone is within kMaxSide, so this request is refused for its total size.
    EXPECT_FALSE(texture.Reinitialize(Texture2D::kMaxSide, Texture2D::kMaxSide)); // 1 GiB of pixels
    EXPECT_EQ(texture.width(), 5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
}

TEST(Texture2D, ReinitializeWithPixelsTakesTheBufferOfTheRightLength)
{
    engine::LogCapture log;
    Texture2D texture(0, 0);
    std::vector<std::uint8_t> rgba { 1, 2, 3, 4, 5, 6, 7, 8 }; // 2 x 1, bottom row first
    // The address is noted before the move, because rgba no longer owns the buffer afterwards.
    const std::uint8_t* buffer = rgba.data();
    ASSERT_TRUE(texture.Reinitialize(2, 1, std::move(rgba)));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel32(1, 0), Color32(5, 6, 7, 8));
    EXPECT_EQ(texture.GetRawTextureData().data(), buffer); // taken, not copied

    // 2 x 2 pixels need 16 bytes and this buffer has 12.
    EXPECT_FALSE(texture.Reinitialize(2, 2, std::vector<std::uint8_t>(12))); // one pixel short
    // The buffer has the right length for the size asked, so only the limit on a side can refuse
    // it.
    EXPECT_FALSE(texture.Reinitialize(Texture2D::kMaxSide + 1, 1, std::vector<std::uint8_t>((Texture2D::kMaxSide + 1) * 4)));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST(Texture2D, DestroyReleasesThePixels)
{
    // The shared pointer keeps the C++ object in place after the engine destroys it, so the calls
    // below still have a valid object to work on.
    auto texture = std::make_shared<Texture2D>(8, 8);
    engine::Object::DestroyImmediate(texture.get());
    EXPECT_FALSE(texture->IsAlive());
    EXPECT_EQ(texture->width(), 0);
    EXPECT_TRUE(texture->GetRawTextureData().empty());
    // With no pixels left there is nothing to wrap to, so the read gives transparent black.
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 0, 0, 0));
    texture->SetPixel32(0, 0, Color32(1, 1, 1, 1)); // ignored, not a crash
}

} // namespace
