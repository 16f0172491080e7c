#include "foundation/GifDecoder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "foundation/TextConstantsImages.h"
#include "tests/foundation/GifTestEncoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color32;
using engine::LogCapture;
using engine::LogType;
using foundation::GifDecoder;
using foundation::GifFrame;
using giftest::Bytes;
using giftest::ControlOptions;
using giftest::GifWriter;
using giftest::ImageOptions;
namespace Text = TextConstants;

class Host : public engine::Behaviour { };

// Red, green, blue, white; white (3) is the background.
const std::vector<giftest::Rgb> kFourColors { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 255 } };
constexpr std::uint8_t R = 0, G = 1, B = 2, W = 3;

struct Decoded {
    int calls = 0;
    std::optional<std::vector<GifFrame>> frames;
    int loopCount = 0;
    int width = 0;
    int height = 0;
    int frameCount = -1; // the engine frame of the callback
};

class GifPlaybackTest : public ::testing::Test {
protected:
    GifPlaybackTest()
        : host(engine::GameObject::Create("gif host").AddComponent<Host>())
    {
    }

    // Runs the routine until it calls back (and a few frames more, to catch a second call).
    std::shared_ptr<Decoded> Decode(const Bytes& bytes, bool debugLog = false)
    {
        auto decoded = std::make_shared<Decoded>();
        host.StartCoroutine(GifDecoder::DecodeGifRoutine(
            bytes,
            [decoded](std::optional<std::vector<GifFrame>> frames, int loopCount, int width, int height) {
                ++decoded->calls;
                decoded->frames = std::move(frames);
                decoded->loopCount = loopCount;
                decoded->width = width;
                decoded->height = height;
                decoded->frameCount = engine::Time::frameCount();
            },
            engine::FilterMode::Point, engine::TextureWrapMode::Clamp, debugLog));
        for (int i = 0; i < 300 && decoded->calls == 0; ++i)
            player.Step(0.02f);
        player.StepFrames(3, 0.02f);
        return decoded;
    }

    engine::Player player;
    Host& host;
};

// x from the left, row from the top.
Color32 Pixel(const GifFrame& frame, int x, int row)
{
    return frame.texture->GetPixel32(x, frame.texture->height() - 1 - row);
}

// The picture as letters, rows top to bottom split by '/': R G B W opaque, lower case with alpha 0.
std::string Picture(const GifFrame& frame)
{
    std::string picture;
    for (int row = 0; row < frame.texture->height(); ++row) {
        if (row > 0)
            picture += '/';
        for (int x = 0; x < frame.texture->width(); ++x) {
            const Color32 c = Pixel(frame, x, row);
            char letter = '?';
            if (c.r == 255 && c.g == 0 && c.b == 0)
                letter = 'R';
            else if (c.r == 0 && c.g == 255 && c.b == 0)
                letter = 'G';
            else if (c.r == 0 && c.g == 0 && c.b == 255)
                letter = 'B';
            else if (c.r == 255 && c.g == 255 && c.b == 255)
                letter = 'W';
            if (c.a == 0)
                letter = static_cast<char>(letter + ('a' - 'A'));
            else if (c.a != 255)
                letter = '?';
            picture += letter;
        }
    }
    return picture;
}

struct Frame {
    std::optional<ControlOptions> control;
    ImageOptions image;
    Bytes indices;
};

// A 3 x 2 screen with the four colours and white as the background.
Bytes Animation(const std::vector<Frame>& frames, int minimumCodeSize = 2)
{
    GifWriter writer;
    writer.Header().Screen(3, 2, kFourColors, W);
    for (const Frame& frame : frames) {
        if (frame.control)
            writer.Control(*frame.control);
        ImageOptions image = frame.image;
        image.minimumCodeSize = minimumCodeSize;
        writer.Image(image, frame.indices);
    }
    return writer.Trailer().bytes();
}

const ImageOptions kWhole { .width = 3, .height = 2 };
const ImageOptions kTopLeft { .left = 0, .top = 0, .width = 1, .height = 1 };
const ImageOptions kBottomRight { .left = 2, .top = 1, .width = 1, .height = 1 };
Bytes Fill(std::uint8_t index) { return Bytes(6, index); }

TEST_F(GifPlaybackTest, FramesAreComposedByTheDisposalRules)
{
    struct Case {
        const char* rule;
        std::vector<Frame> frames;
        const char* lastPicture;
        int minimumCodeSize = 2;
    };
    const Case cases[] = {
        { "the first frame starts from the background",
            { { std::nullopt, { .left = 1, .top = 0, .width = 1, .height = 1 }, { R } } }, "WRW/WWW" },
        { "disposal 1 keeps the previous frame",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions {}, kBottomRight, { B } } }, "GGG/GGB" },
        { "disposal 2 clears the whole canvas, not only the previous image",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions { .disposal = 2 }, kBottomRight, { R } },
                { ControlOptions {}, kTopLeft, { B } } },
            "BWW/WWW" },
        { "disposal 0 starts from a blank canvas instead of the previous frame",
            { { ControlOptions { .disposal = 0 }, kWhole, Fill(G) }, { ControlOptions {}, kBottomRight, { B } } }, "WWW/WWB" },
        { "disposal 3 goes back to the last frame kept with 0 or 1",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions { .disposal = 3 }, kWhole, Fill(R) },
                { ControlOptions {}, kBottomRight, { B } } },
            "GGG/GGB" },
        { "disposal 3 with no kept frame starts blank: a transparent pixel stays transparent",
            { { ControlOptions { .disposal = 2 }, kWhole, Fill(G) }, { ControlOptions { .disposal = 3 }, kWhole, Fill(R) },
                { ControlOptions { .transparent = true, .transparentIndex = R }, kBottomRight, { R } } },
            "WWW/WWr" },
        { "without any control every image has disposal 2",
            { { std::nullopt, kWhole, Fill(G) }, { std::nullopt, kBottomRight, { B } } }, "WWW/WWB" },
        { "a transparent pixel keeps what a filled canvas holds",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) },
                { ControlOptions { .transparent = true, .transparentIndex = R }, kWhole, { R, B, R, R, R, R } } },
            "GBG/GGG" },
        { "a transparent background index makes the background transparent",
            { { ControlOptions { .transparent = true, .transparentIndex = W }, kTopLeft, { R } } }, "Rww/www" },
        { "an image past the right edge uses its first indices of each row",
            { { std::nullopt, { .left = 2, .top = 0, .width = 2, .height = 2 }, { R, G, B, W } } }, "WWR/WWG" },
        { "colour indices beyond the table draw the background on a blank canvas",
            { { ControlOptions { .disposal = 0 }, kWhole, Fill(G) }, { ControlOptions {}, kTopLeft, { 5 } } }, "WWW/WWW", 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        LogCapture log;
        auto decoded = Decode(Animation(c.frames, c.minimumCodeSize));
        ASSERT_TRUE(decoded->frames);
        ASSERT_EQ(decoded->frames->size(), c.frames.size());
        EXPECT_EQ(Picture(decoded->frames->back()), c.lastPicture);
    }
}

TEST_F(GifPlaybackTest, BadColourIndicesAreLoggedOncePerFrame)
{
    LogCapture log;
    auto decoded = Decode(Animation({ { ControlOptions { .disposal = 0 }, kWhole, Fill(G) },
                                        { ControlOptions {}, kWhole, Fill(6) } },
        3));
    ASSERT_TRUE(decoded->frames);
    EXPECT_EQ(Picture(decoded->frames->back()), "WWW/WWW");
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, Text::GifColorTableCountError));
}

TEST_F(GifPlaybackTest, SingleImageGivesOneFrameOfTheLogicalScreen)
{
    Bytes bytes = GifWriter().Header().Screen(5, 4, kFourColors, W).Image(kTopLeft, Bytes { B }).Trailer().bytes();
    auto decoded = Decode(bytes);
    EXPECT_EQ(decoded->calls, 1);
    ASSERT_TRUE(decoded->frames);
    ASSERT_EQ(decoded->frames->size(), 1u);
    const GifFrame& frame = decoded->frames->front();
    EXPECT_EQ(decoded->loopCount, 0);
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 4);
    EXPECT_FLOAT_EQ(frame.delaySeconds, 1.0f / 60.0f);
    ASSERT_TRUE(frame.texture);
    EXPECT_EQ(frame.texture->width(), 5);
    EXPECT_EQ(frame.texture->height(), 4);
    EXPECT_EQ(frame.texture->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(frame.texture->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(frame.texture->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_FALSE(frame.texture->isDirty());
    EXPECT_EQ(Pixel(frame, 0, 0), (Color32 { 0, 0, 255, 255 }));
    EXPECT_EQ(Pixel(frame, 4, 3), (Color32 { 255, 255, 255, 255 }));
}

TEST_F(GifPlaybackTest, LoopCountComesFromTheFirstApplicationSubBlock)
{
    struct Case {
        Bytes subBlock;
        int loopCount;
    };
    const Case cases[] = { { { 1, 0, 0 }, 0 }, { { 1, 5, 0 }, 5 }, { { 1, 5 }, 0 }, { { 2, 5, 0 }, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.subBlock));
        Bytes bytes = GifWriter().Header().Screen(1, 1, kFourColors).Loop(c.subBlock).Image(kTopLeft, Bytes { R }).Trailer().bytes();
        EXPECT_EQ(Decode(bytes)->loopCount, c.loopCount);
    }
}

TEST_F(GifPlaybackTest, EachImageTakesThreeEngineFrames)
{
    const int start = engine::Time::frameCount();
    auto decoded = Decode(Animation({ { ControlOptions { .delay = 5 }, kWhole, Fill(R) },
        { ControlOptions { .delay = 0 }, kWhole, Fill(G) } }));
    ASSERT_TRUE(decoded->frames);
    EXPECT_EQ(decoded->frameCount - start, 6);
    EXPECT_FLOAT_EQ(decoded->frames->at(0).delaySeconds, 0.05f);
    EXPECT_FLOAT_EQ(decoded->frames->at(1).delaySeconds, 0.1f);
    EXPECT_EQ(Picture(decoded->frames->at(0)), "RRR/RRR");
    EXPECT_EQ(Picture(decoded->frames->at(1)), "GGG/GGG");
}

// Each of these once ended the routine without a callback, or read past the end of the data.
TEST_F(GifPlaybackTest, EveryFailureCallsBackOnceWithNothing)
{
    const Bytes good = Animation({ { std::nullopt, kWhole, Fill(R) } });
    auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
    Bytes backgroundBeyond = good;
    backgroundBeyond[11] = 4; // background colour index: the first one past a table of four
    Bytes codeSizeTwelve = good;
    codeSizeTwelve[13 + 12 + 10] = 12; // the image's LZW minimum code size

    struct Case {
        const char* why;
        Bytes bytes;
        std::string_view error;
    };
    const Case cases[] = {
        { "no bytes", {}, Text::GifEmptyDataError },
        { "header shorter than 13 bytes", cut(12), Text::GifHeaderTooShortError },
        { "colour table cut", cut(20), Text::GifColorTableCutError },
        { "data ends inside the image", cut(good.size() - 3), Text::GifDataEndsEarlyError },
        { "no trailer", cut(good.size() - 1), Text::GifDataEndsEarlyError },
        { "background index beyond the colour table", backgroundBeyond, Text::GifBackgroundIndexError },
        { "LZW minimum code size 12", codeSizeTwelve, Text::GifLzwMinimumCodeSizeError },
        { "header and trailer only", GifWriter().Header().Screen(2, 2, kFourColors).Trailer().bytes(), Text::GifNoFramesError },
        { "logical screen of 65535 x 65535",
            GifWriter().Header().Screen(65535, 65535, {}).Image(kTopLeft, Bytes { 0 }).Trailer().bytes(),
            Text::GifImageTooLargeError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        auto decoded = Decode(c.bytes);
        EXPECT_EQ(decoded->calls, 1);
        EXPECT_FALSE(decoded->frames);
        EXPECT_EQ(decoded->loopCount, -1);
        EXPECT_EQ(decoded->width, 0);
        EXPECT_EQ(decoded->height, 0);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
    }
}

TEST_F(GifPlaybackTest, LzwOdditiesStillGiveAFrame)
{
    giftest::BitWriter bits;
    bits.Write(4, 3); // clear code
    bits.Write(7, 3); // beyond the table with no previous entry: skipped
    bits.Write(1, 3); // {1}
    bits.Write(7, 3); // beyond the table: the previous sequence plus its first element, {1, 1}
    bits.Write(5, 3); // end code, two indices short
    Bytes bytes = GifWriter().Header().Screen(3, 2, kFourColors, W).ImageData(kWhole, bits.bytes()).Trailer().bytes();
    LogCapture log;
    auto decoded = Decode(bytes);
    ASSERT_TRUE(decoded->frames);
    EXPECT_EQ(Picture(decoded->frames->front()), "GGG/RRR"); // the missing indices stay 0
    EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifLzwBadCodeWarning));
    EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifLzwEarlyEndWarning));
}

TEST_F(GifPlaybackTest, NullCallbackIsAllowed)
{
    LogCapture log;
    const engine::Coroutine good = host.StartCoroutine(GifDecoder::DecodeGifRoutine(Animation({ { std::nullopt, kWhole, Fill(R) } }),
        nullptr, engine::FilterMode::Point, engine::TextureWrapMode::Clamp, false));
    player.StepFrames(10, 0.02f);
    EXPECT_FALSE(good.IsRunning()) << "the good file ran to its end";
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    const engine::Coroutine bad = host.StartCoroutine(GifDecoder::DecodeGifRoutine(Bytes { 'G', 'I', 'F' }, nullptr,
        engine::FilterMode::Point, engine::TextureWrapMode::Clamp, false));
    player.StepFrames(10, 0.02f);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(log.Contains(LogType::Error, Text::GifDecodeFailedError));
}

TEST_F(GifPlaybackTest, DebugFlagDumpsTheParsedFile)
{
    LogCapture log;
    Decode(Animation({ { ControlOptions { .delay = 40 }, kWhole, Fill(R) } }), true);
    EXPECT_TRUE(log.Contains(LogType::Info, std::string(Text::GifDumpImageCountLabel) + "1"));
    EXPECT_TRUE(log.Contains(LogType::Info, std::string(Text::GifDumpDelaysLabel) + " 40"));
}

TEST(GifDrawImageRow, MissingIndicesDrawTheBackgroundAndAreLoggedOnce)
{
    foundation::GifCanvas canvas { .width = 3, .height = 2, .pixels = std::vector<Color32>(6) };
    foundation::GifImageBlock image;
    image.width = 3;
    image.height = 2;
    foundation::GifPalette palette;
    const std::vector<foundation::GifColor> table { { 9, 9, 9 }, { 1, 2, 3 } };
    palette.table = &table;
    palette.colors[1] = { 1, 2, 3, 255 };
    palette.background = { 7, 7, 7, 255 };
    const Bytes indices { 1, 1 };
    std::size_t dataIndex = 0;
    LogCapture log;
    GifDecoder::DrawImageRow(canvas, 1, image, indices, dataIndex, palette);
    GifDecoder::DrawImageRow(canvas, 0, image, indices, dataIndex, palette);
    EXPECT_EQ(dataIndex, 6u);
    EXPECT_EQ(canvas.pixels[3], (Color32 { 1, 2, 3, 255 })); // row y = 1 is the top image row
    EXPECT_EQ(canvas.pixels[4], (Color32 { 1, 2, 3, 255 }));
    for (std::size_t i : { 0, 1, 2, 5 })
        EXPECT_EQ(canvas.pixels[i], (Color32 { 7, 7, 7, 255 }));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, Text::GifDataIndexError));
}

} // namespace
