/*
 * Serves generated images from a local HTTP server, fetches them with ByteDownloader, which fills
 * a ByteCache, and hands the bytes to RemoteImageLoader to become textures. Both work on behalf of
 * a host behaviour and report through callbacks, which for network work arrive only while the
 * player steps frames. The tests therefore start a request, step until the reply has come and then
 * check how often it was called and with what. Failures of either stage must still call back, with
 * null.
 */
#include "foundation/content/ByteCache.h"
#include "foundation/content/ByteDownloader.h"
#include "foundation/content/RemoteImageLoader.h"

#include "engine/content/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Player.h"
#include "foundation/content/TextConstantsImages.h"
#include "tests/foundation/GifTestEncoder.h"
#include "tests/support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <jpeglib.h>

namespace {

using namespace std::chrono_literals;
using engine::Color32;
using engine::Texture2D;
using foundation::SharedBytes;
using giftest::Bytes;

// Adds nothing to Behaviour; the downloader and the loader need one to run on, and the state of
// its object decides whether they can.
class Host : public engine::Behaviour { };

Bytes Png(int width, int height, Color32 color)
{
    Texture2D texture(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width * height), color);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(texture.SetPixels32(pixels));
    return engine::EncodeToPNG(texture);
}

// Encodes a single-coloured JPEG in memory with libjpeg. One RGB row is built and written again
// and again, until next_scanline, which the library advances, reaches the image height.
Bytes Jpeg(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    jpeg_compress_struct compress {};
    jpeg_error_mgr errors {};
    // The error manager must be in place before jpeg_create_compress, which can already report
    // errors through it.
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output itself. Destroying the
    // compressor does not release that memory, so it is freed by hand further down.
    jpeg_mem_dest(&compress, &out, &size);
    compress.image_width = static_cast<JDIMENSION>(width);
    compress.image_height = static_cast<JDIMENSION>(height);
    compress.input_components = 3;
    compress.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and sets a default quality itself, so
    // jpeg_set_quality has to follow it.
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, 95, TRUE);
    jpeg_start_compress(&compress, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), { red, green, blue });
    while (compress.next_scanline < compress.image_height) {
        JSAMPROW rows[] = { row.data() };
        jpeg_write_scanlines(&compress, rows, 1);
    }
    // Only finishing flushes the last data and sets the final pointer and size, so the copy has to
    // come after it.
    jpeg_finish_compress(&compress);
    jpeg_destroy_compress(&compress);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

// Two 4 x 3 frames: all blue, then all red.
Bytes AnimatedGif()
{
    // Index 0 is red and index 1 is blue, so twelve ones fill the 4 x 3 first frame with blue and
    // twelve zeros the second with red.
    const std::vector<giftest::Rgb> colors { { 255, 0, 0 }, { 0, 0, 255 } };
    return giftest::GifWriter()
        .Header()
        .Screen(4, 3, colors)
        .Control({ .disposal = 1, .delay = 10 })
        .Image({ .width = 4, .height = 3 }, Bytes(12, 1))
        .Control({ .delay = 10 })
        .Image({ .width = 4, .height = 3 }, Bytes(12, 0))
        .Trailer()
        .bytes();
}

// The body is sent whatever the status is, so an error reply can carry a perfectly good image.
support::HttpTestRoute Body(const Bytes& bytes, unsigned status = 200)
{
    support::HttpTestRoute route;
    route.status = status;
    route.body.assign(bytes.begin(), bytes.end());
    return route;
}

SharedBytes Share(Bytes bytes) { return std::make_shared<const Bytes>(std::move(bytes)); }

// The counter tells "no answer yet" (0) from "answered with null" (1), and shows up a callback
// made twice.
template<typename T>
struct Reply {
    int calls = 0;
    T value;
};

class RemoteImageLoaderTest : public ::testing::Test {
protected:
    RemoteImageLoaderTest()
        : host(engine::GameObject::Create("image host").AddComponent<Host>())
        , downloader(engine::Ref<engine::Behaviour>(&host), cache)
        , loader(engine::Ref<engine::Behaviour>(&host))
    {
    }
    // Runs before the members are destroyed, so completions still queued cannot run later against
    // a downloader or loader that is gone, or leak into the next test.
    ~RemoteImageLoaderTest() override { engine::MainThreadQueue::Clear(); }

    // Steps frames (the loop drains the network completions) until the reply came or time is up.
    template<typename T>
    void Wait(const std::shared_ptr<Reply<T>>& reply)
    {
        // The limit is real time, because the server's replies do not follow the stepped clock. On
        // a timeout this returns without a failure, so callers have to check the call count.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (reply->calls == 0 && std::chrono::steady_clock::now() < deadline) {
            player.Step(0.02f);
            std::this_thread::sleep_for(1ms);
        }
        // The extra frames give a wrongly repeated callback the chance to arrive and be counted.
        player.StepFrames(3, 0.02f);
    }

    std::shared_ptr<Reply<SharedBytes>> Get(const std::string& url)
    {
        auto reply = std::make_shared<Reply<SharedBytes>>();
        // The callback holds its own share of the reply, so one that arrives after Wait has given
        // up still writes to a living object.
        downloader.Get(url, [reply](SharedBytes bytes) {
            ++reply->calls;
            reply->value = std::move(bytes);
        });
        Wait(reply);
        return reply;
    }

    std::shared_ptr<Reply<std::shared_ptr<Texture2D>>> Load(SharedBytes bytes)
    {
        auto reply = std::make_shared<Reply<std::shared_ptr<Texture2D>>>();
        loader.Load(std::move(bytes), [reply](std::shared_ptr<Texture2D> texture) {
            ++reply->calls;
            reply->value = std::move(texture);
        });
        Wait(reply);
        return reply;
    }

    // Members are built in this order and destroyed in reverse: the player stands before the host
    // is created in its scene, and the cache outlives the downloader that fills it.
    engine::Player player;
    Host& host;
    support::HttpTestServer server;
    foundation::ByteCache cache;
    foundation::ByteDownloader downloader;
    foundation::RemoteImageLoader loader;
};

TEST_F(RemoteImageLoaderTest, PngJpgAndGifByUrlBecomeTextures)
{
    struct Case {
        const char* path;
        Bytes body;
        int width;
        int height;
        Color32 color;
    };
    const Case cases[] = {
        { "/icon.png", Png(5, 3, { 10, 200, 30, 255 }), 5, 3, { 10, 200, 30, 255 } },
        { "/icon.jpg", Jpeg(8, 6, 200, 40, 40), 8, 6, { 200, 40, 40, 255 } },
        { "/icon.gif", AnimatedGif(), 4, 3, { 0, 0, 255, 255 } }, // the first of two frames
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.SetRoute(c.path, Body(c.body));
        auto bytes = Get(server.Url(c.path));
        ASSERT_EQ(bytes->calls, 1);
        ASSERT_TRUE(bytes->value);
        // The downloader passes bytes through unchanged; decoding is left to the loader.
        EXPECT_EQ(*bytes->value, c.body);

        auto texture = Load(bytes->value);
        ASSERT_EQ(texture->calls, 1);
        ASSERT_TRUE(texture->value);
        EXPECT_EQ(texture->value->width(), c.width);
        EXPECT_EQ(texture->value->height(), c.height);
        // Pixel (1, 1) lies inside even the smallest picture, the 4 x 3 GIF.
        const Color32 pixel = texture->value->GetPixel32(1, 1);
        EXPECT_NEAR(pixel.r, c.color.r, 6); // JPEG is lossy
        EXPECT_NEAR(pixel.g, c.color.g, 6);
        EXPECT_NEAR(pixel.b, c.color.b, 6);
        // Checked exactly, as JPEG stores no alpha and a decoded picture must come out opaque.
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST_F(RemoteImageLoaderTest, EachUrlIsDownloadedOncePerRun)
{
    server.SetRoute("/icon.png", Body(Png(2, 2, { 1, 2, 3, 255 })));
    const std::string url = server.Url("/icon.png");

    auto first = std::make_shared<Reply<SharedBytes>>();
    downloader.Get(url, [first](SharedBytes bytes) {
        ++first->calls;
        first->value = std::move(bytes);
    });
    EXPECT_EQ(first->calls, 0); // an uncached URL answers once its request has ended
    Wait(first);
    ASSERT_TRUE(first->value);

    // Capturing a local by reference works here only because a cached address is answered before
    // Get returns.
    SharedBytes cached;
    downloader.Get(url, [&cached](SharedBytes bytes) { cached = std::move(bytes); });
    // Compares the pointers, so the cache must hand out the same buffer and not an equal copy.
    EXPECT_EQ(cached, first->value); // answered inside Get, from the cache
    EXPECT_EQ(server.RequestCount("/icon.png"), 1u);
}

TEST_F(RemoteImageLoaderTest, FailuresCallBackWithNullAndAreNotCached)
{
    // The body is a valid PNG, so only the 404 status can be the reason for refusing it.
    server.SetRoute("/missing.png", Body(Png(2, 2, {}), 404));
    server.SetRoute("/empty.png", Body({}));
    struct Case {
        const char* why;
        std::string url;
    };
    const Case cases[] = {
        { "HTTP error", server.Url("/missing.png") },
        { "empty body", server.Url("/empty.png") },
        { "refused connection", "http://127.0.0.1:" + std::to_string(support::UnusedLoopbackPort()) + "/a.png" },
        { "not http or https", "file:///etc/hostname" },
        { "empty address", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        auto reply = Get(c.url);
        EXPECT_EQ(reply->calls, 1);
        EXPECT_FALSE(reply->value);
        // A failed address must leave no entry; a cached failure would be answered from memory and
        // never be tried again.
        EXPECT_FALSE(cache.TryGet(c.url));
    }
    // Nothing was cached, so asking again asks the server again.
    Get(server.Url("/empty.png"));
    // One request came from the loop above and one from the repeat.
    EXPECT_EQ(server.RequestCount("/empty.png"), 2u);
}

TEST_F(RemoteImageLoaderTest, NullCallbacksAreAllowed)
{
    const Bytes gif = AnimatedGif();
    server.SetRoute("/icon.gif", Body(gif));
    const std::string url = server.Url("/icon.gif");
    engine::LogCapture log;

    // A download nobody waits for still ends and fills the cache.
    downloader.Get(url, nullptr);
    downloader.Get("", nullptr);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Without a callback the cache entry is the only sign that the download has ended, so the loop
    // waits for that.
    while (!cache.TryGet(url) && std::chrono::steady_clock::now() < deadline) {
        player.Step(0.02f);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(cache.TryGet(url));
    EXPECT_EQ(*cache.TryGet(url), gif);
    EXPECT_FALSE(cache.TryGet(""));
    // Pointer comparison again: the later caller gets the very buffer that the unattended download
    // stored, and the server still counts one request.
    EXPECT_EQ(Get(url)->value, cache.TryGet(url)) << "answered from the cache";
    EXPECT_EQ(server.RequestCount("/icon.gif"), 1u);

    // Decodes nobody waits for run to their end; the loader goes on serving.
    loader.Load(Share(gif), nullptr);
    loader.Load(Share(Png(1, 1, {})), nullptr);
    loader.Load(nullptr, nullptr);
    // Gives the unattended decodes frames to finish in before a decode with a callback shows that
    // the loader still works.
    player.StepFrames(10, 0.02f);
    auto texture = Load(Share(gif));
    ASSERT_EQ(texture->calls, 1);
    ASSERT_TRUE(texture->value);
    EXPECT_EQ(texture->value->width(), 4);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(RemoteImageLoaderTest, UndecodableBytesGiveNull)
{
    // Each row has to end in exactly one null callback, including the null pointer, which never
    // reaches a decoder.
    struct Case {
        const char* why;
        SharedBytes bytes;
    };
    const Case cases[] = {
        { "no bytes", nullptr },
        { "empty bytes", Share({}) },
        { "three bytes of a GIF signature go to the PNG/JPG path", Share({ 'G', 'I', 'F' }) },
        { "a GIF signature with nothing readable after it", Share({ 'G', 'I', 'F', '8', '9', 'a', 1, 2 }) },
        { "neither PNG nor JPG", Share({ 1, 2, 3, 4, 5, 6, 7, 8 }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        auto reply = Load(c.bytes);
        EXPECT_EQ(reply->calls, 1);
        EXPECT_FALSE(reply->value);
    }
}

// All frames of such a file as full textures would pass the decoder's memory budget; a still
// picture needs only the first.
TEST_F(RemoteImageLoaderTest, LargeAnimationShowsItsFirstFrame)
{
    // At four bytes a pixel one 1920 x 1080 frame takes 8,294,400 bytes, so 65 of them would need
    // about 539 million.
    const std::vector<giftest::Rgb> colors { { 255, 0, 0 }, { 0, 0, 255 } };
    giftest::GifWriter writer;
    // The final 1 picks blue, the colour expected later wherever the first image has drawn
    // nothing.
    writer.Header().Screen(1920, 1080, colors, 1);
    // Each frame draws one red 8 x 8 block, eight pixels to the right of the one before. The last
    // starts at 64 * 8 = 512, well inside the screen.
    for (int frame = 0; frame < 65; ++frame) {
        writer.Control({ .disposal = 1, .delay = 4 });
        writer.Image({ .left = static_cast<std::uint16_t>(frame * 8), .top = 100, .width = 8, .height = 8 }, Bytes(64, 0));
    }
    auto texture = Load(Share(writer.Trailer().bytes()));
    ASSERT_EQ(texture->calls, 1);
    ASSERT_TRUE(texture->value);
    EXPECT_EQ(texture->value->width(), 1920);
    EXPECT_EQ(texture->value->height(), 1080);
    // GIF rows count from the top and texture rows from the bottom, so row 104, in the middle of
    // the blocks, is texture row 1080 - 1 - 104 = 975. Column 4 lies in the first block (0 to 7),
    // column 12 in the second (8 to 15), which must not be drawn yet.
    EXPECT_EQ(texture->value->GetPixel32(4, 1080 - 1 - 104), (Color32 { 255, 0, 0, 255 })); // the first image
    EXPECT_EQ(texture->value->GetPixel32(12, 1080 - 1 - 104), (Color32 { 0, 0, 255, 255 })); // the second one's place
}

TEST_F(RemoteImageLoaderTest, InactiveHostGivesNull)
{
    server.SetRoute("/icon.gif", Body(AnimatedGif()));
    // The route is valid and the GIF decodes in other tests, so the nulls below can only come from
    // the inactive host. Both calls still have to answer, or Wait would run into its time limit.
    host.gameObject().SetActive(false);
    engine::LogCapture log;
    auto bytes = Get(server.Url("/icon.gif"));
    EXPECT_EQ(bytes->calls, 1);
    EXPECT_FALSE(bytes->value);
    auto texture = Load(Share(AnimatedGif()));
    EXPECT_EQ(texture->calls, 1);
    EXPECT_FALSE(texture->value);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::RemoteImageHostInactiveError));
}

} // namespace
