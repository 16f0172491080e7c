/*
 * Builds small GIF files in memory, runs them through GifDecoder::DecodeGifRoutine as a coroutine
 * and checks the composed frames, delays, loop count, errors and log messages. A test writes its
 * bytes with GifWriter or Animation, and Decode steps the player until the callback has stored its
 * result in a shared Decoded. Picture then turns a texture into letters, so that an expected image
 * reads as a short string such as "GGG/GGB". The result exists only once the callback has run, so
 * tests check it before they touch animation() or frames(). Timing is counted in engine frames, as
 * the difference between the frame count at the callback and one read before Decode.
 */
#include "foundation/gif/GifDecoder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "foundation/content/TextConstantsImages.h"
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

// Adds nothing to Behaviour; the tests need a component on a game object to call StartCoroutine
// on.
class Host : public engine::Behaviour { };

// Red, green, blue, white; white (3) is the background.
const std::vector<giftest::Rgb> kFourColors { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 255 } };
// Indices into kFourColors, so their order must follow that table. They serve both as pixel data
// and as background or transparent indices.
constexpr std::uint8_t R = 0, G = 1, B = 2, W = 3;

// Shared between Decode and the callback it hands to the routine. The callback holds its own
// shared_ptr, so a call that came after Decode had returned would still write to live memory.
struct Decoded {
    int calls = 0;
    // Empty until the first callback. Once filled it can still hold a failure, so two checks are
    // needed: the optional itself, then the ParseResult inside it.
    std::optional<foundation::ParseResult<foundation::GifAnimation>> result;
    int frameCount = -1; // the engine frame of the callback

    // Dereferences the optional unchecked, and frames() goes through here too. Call either one
    // only after testing both result and *result.
    const foundation::GifAnimation& animation() const { return result->Value(); }
    const std::vector<GifFrame>& frames() const { return animation().frames; }
};

class GifPlaybackTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so player, declared before host,
    // is already constructed when the game object is created here.
    GifPlaybackTest()
        : host(engine::GameObject::Create("gif host").AddComponent<Host>())
    {
    }

    // Runs the routine until it calls back (and a few frames more, to catch a second call).
    std::shared_ptr<Decoded> Decode(const Bytes& bytes, bool debugLog = false,
        foundation::GifFrameLimit limit = foundation::GifFrameLimit::AllFrames)
    {
        // Allocated on the heap rather than kept as a local, because the lambda below outlives
        // this call if the routine is still running when the loop gives up.
        auto decoded = std::make_shared<Decoded>();
        host.StartCoroutine(GifDecoder::DecodeGifRoutine(
            bytes,
            [decoded](foundation::ParseResult<foundation::GifAnimation> result) {
                // Counted before the result is stored, and a later call replaces the earlier
                // result, so a test that cares about repeats has to check calls.
                ++decoded->calls;
                decoded->result.emplace(std::move(result));
                // Taken inside the callback, so the extra frames that Decode steps afterwards do
                // not distort the timing tests.
                decoded->frameCount = engine::Time::frameCount();
            },
            engine::FilterMode::Point, engine::TextureWrapMode::Clamp, debugLog, limit));
        // Stops at the first callback or after 300 steps, so a routine that never calls back fails
        // its test instead of hanging it. A decode that needs more than 300 steps comes back with
        // calls still 0 and no result.
        for (int i = 0; i < 300 && decoded->calls == 0; ++i)
            player.Step(0.02f);
        player.StepFrames(3, 0.02f);
        return decoded;
    }

    // The frames of a file that must decode.
    std::vector<GifFrame> Frames(const Bytes& bytes)
    {
        auto decoded = Decode(bytes);
        EXPECT_EQ(decoded->calls, 1);
        // Reports the decoder's own error text, or "no callback" if nothing arrived, and returns
        // an empty list. The failure is not fatal here, so callers assert the frame count before
        // they use front() or back().
        if (!decoded->result || !*decoded->result) {
            ADD_FAILURE() << (decoded->result ? decoded->result->Error() : "no callback");
            return {};
        }
        // Returns a copy of the vector, because decoded may hold the last reference to the
        // animation and goes away on return.
        return decoded->frames();
    }

    engine::Player player;
    Host& host;
};

// x from the left, row from the top.
Color32 Pixel(const GifFrame& frame, int x, int row)
{
    // Texture rows count from the bottom while the expected pictures are written from the top,
    // hence the flip: with a height of 4, row 0 reads y = 3 and row 3 reads y = 0.
    return frame.texture->GetPixel32(x, frame.texture->height() - 1 - row);
}

// The picture as letters, rows top to bottom split by '/': R G B W opaque, '.' with alpha 0.
std::string Picture(const GifFrame& frame)
{
    std::string picture;
    for (int row = 0; row < frame.texture->height(); ++row) {
        if (row > 0)
            picture += '/';
        for (int x = 0; x < frame.texture->width(); ++x) {
            const Color32 c = Pixel(frame, x, row);
            // Stays '?' for a colour outside the four, so an unexpected colour shows up in the
            // failed comparison instead of passing for a neighbour.
            char letter = '?';
            if (c.r == 255 && c.g == 0 && c.b == 0)
                letter = 'R';
            else if (c.r == 0 && c.g == 255 && c.b == 0)
                letter = 'G';
            else if (c.r == 0 && c.g == 0 && c.b == 255)
                letter = 'B';
            else if (c.r == 255 && c.g == 255 && c.b == 255)
                letter = 'W';
            // Tested after the colour so that alpha wins: a fully transparent pixel is '.'
            // whatever its red, green and blue hold, and a partly transparent one is '?' even if
            // its colour matches.
            if (c.a == 0)
                letter = '.';
            else if (c.a != 255)
                letter = '?';
            picture += letter;
        }
    }
    return picture;
}

// One image of a test file. An empty control writes no graphic control block at all, which is a
// different case from ControlOptions {}, a block with default settings; the disposal tests rely on
// that difference.
struct Frame {
    std::optional<ControlOptions> control;
    ImageOptions image;
    Bytes indices;
};

// A 3 x 2 screen with the four colours and white as the background.
Bytes Animation(const std::vector<Frame>& frames, int minimumCodeSize = 2, bool trailer = true)
{
    GifWriter writer;
    writer.Header().Screen(3, 2, kFourColors, W);
    for (const Frame& frame : frames) {
        // The control block has to come directly before its image, since in a GIF it applies to
        // the image that follows.
        if (frame.control)
            writer.Control(*frame.control);
        ImageOptions image = frame.image;
        // Overrides whatever the image options say, so one code size holds for the whole file.
        // Size 2 covers indices 0 to 3; a test that writes index 5 or 6 must pass 3.
        image.minimumCodeSize = minimumCodeSize;
        writer.Image(image, frame.indices);
    }
    if (trailer)
        writer.Trailer();
    return writer.bytes();
}

// Matches the 3 x 2 screen that Animation writes. The two one-pixel rectangles below are the first
// and the last letter of such a picture.
const ImageOptions kWhole { .width = 3, .height = 2 };
const ImageOptions kTopLeft { .left = 0, .top = 0, .width = 1, .height = 1 };
const ImageOptions kBottomRight { .left = 2, .top = 1, .width = 1, .height = 1 };
// Six is 3 x 2, one index per pixel of kWhole. The parentheses matter: Bytes { 6, index } would be
// a list of two bytes.
Bytes Fill(std::uint8_t index) { return Bytes(6, index); }

TEST_F(GifPlaybackTest, FramesAreComposedByTheDisposalRules)
{
    // Only the picture of the last frame is compared. Disposal takes effect when the next image is
    // composed, so most cases end with a small image that reveals what the earlier ones left
    // behind.
    struct Case {
        const char* rule;
        std::vector<Frame> frames;
        const char* lastPicture;
        int minimumCodeSize = 2;
    };
    // The transparent index equals the background index of the screen, so the area around the
    // image starts as '.' instead of 'W'.
    const ControlOptions transparentWhite { .transparent = true, .transparentIndex = W };
    // In the plain disposal 2 case the canvas goes from GGG/GGG to RGG/GGG, the red pixel is
    // cleared to the white background, and the blue one lands in the corner: WGG/GGB. In the
    // right-edge case a 2 x 2 image at column 2 holds R, G over B, W; only its first column fits,
    // so R and B are drawn and G and W are dropped. Without clipping by row, G would wrap to the
    // start of the next row.
    const Case cases[] = {
        { "the first frame starts from the background",
            { { std::nullopt, { .left = 1, .top = 0, .width = 1, .height = 1 }, { R } } }, "WRW/WWW" },
        { "the first frame of an image with a transparent colour starts transparent",
            { { ControlOptions { .transparent = true, .transparentIndex = B }, { .left = 1, .top = 0, .width = 1, .height = 1 }, { R } } },
            ".R./..." },
        { "a transparent background index makes the background transparent",
            { { transparentWhite, kTopLeft, { R } } }, "R../..." },
        { "disposal 1 keeps the previous frame",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions {}, kBottomRight, { B } } }, "GGG/GGB" },
        { "disposal 0 keeps the previous frame as well",
            { { ControlOptions { .disposal = 0 }, kWhole, Fill(G) }, { ControlOptions {}, kBottomRight, { B } } }, "GGG/GGB" },
        { "disposal 2 clears only its own rectangle to the background",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions { .disposal = 2 }, kTopLeft, { R } },
                { ControlOptions {}, kBottomRight, { B } } },
            "WGG/GGB" },
        { "disposal 2 of an image with a transparent colour clears its rectangle to transparent",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) },
                { ControlOptions { .disposal = 2, .transparent = true, .transparentIndex = W }, kTopLeft, { R } },
                { ControlOptions {}, kBottomRight, { B } } },
            ".GG/GGB" },
        { "disposal 3 restores the picture from before the frame",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions { .disposal = 3 }, kWhole, Fill(R) },
                { ControlOptions {}, kBottomRight, { B } } },
            "GGG/GGB" },
        { "disposal 3 after a disposal 2 restores the cleared rectangle",
            { { ControlOptions { .disposal = 2 }, kWhole, Fill(G) }, { ControlOptions { .disposal = 3 }, kWhole, Fill(R) },
                { ControlOptions { .transparent = true, .transparentIndex = R }, kBottomRight, { R } } },
            "WWW/WWW" },
        { "disposal 3 with nothing before it restores transparency",
            { { ControlOptions { .disposal = 3, .transparent = true, .transparentIndex = W }, kWhole, Fill(R) },
                { ControlOptions {}, kBottomRight, { B } } },
            ".../..B" },
        { "without any control every image has disposal 2",
            { { std::nullopt, kWhole, Fill(G) }, { std::nullopt, kBottomRight, { B } } }, "WWW/WWB" },
        { "a transparent pixel keeps what the canvas holds",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) },
                { ControlOptions { .transparent = true, .transparentIndex = R }, kWhole, { R, B, R, R, R, R } } },
            "GBG/GGG" },
        { "an image past the right edge is clipped row by row",
            { { std::nullopt, { .left = 2, .top = 0, .width = 2, .height = 2 }, { R, G, B, W } } }, "WWR/WWB" },
        { "an image past the bottom edge is clipped",
            { { std::nullopt, { .left = 0, .top = 1, .width = 3, .height = 2 }, { R, R, G, B, B, B } } }, "WWW/RRG" },
        { "an image wholly outside the screen draws nothing",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions {}, { .left = 3, .top = 0, .width = 1, .height = 1 }, { B } } },
            "GGG/GGG" },
        { "colour indices beyond the table keep what the canvas holds",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) }, { ControlOptions {}, kTopLeft, { 5 } } }, "GGG/GGG", 3 },
        { "a later image's local table smaller than the background index",
            { { ControlOptions { .disposal = 1 }, kWhole, Fill(G) },
                { ControlOptions { .disposal = 2 }, { .width = 1, .height = 1, .localTable = { { 255, 0, 0 }, { 0, 0, 255 } } }, { 1 } },
                { ControlOptions {}, kBottomRight, { B } } },
            "WGG/GGB" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        LogCapture log;
        const auto frames = Frames(Animation(c.frames, c.minimumCodeSize));
        // Fatal on purpose: frames.back() on an empty vector is undefined.
        ASSERT_EQ(frames.size(), c.frames.size());
        EXPECT_EQ(Picture(frames.back()), c.lastPicture);
    }
}

TEST_F(GifPlaybackTest, BadColourIndicesAreLoggedOncePerFrame)
{
    LogCapture log;
    // Index 6 fits in the 3-bit code size but lies beyond the four-colour table, so all six pixels
    // of the second image are bad. One error is expected for the six, and the green of the first
    // image shows through.
    const auto frames = Frames(Animation({ { ControlOptions { .disposal = 0 }, kWhole, Fill(G) }, { ControlOptions {}, kWhole, Fill(6) } }, 3));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(Picture(frames.back()), "GGG/GGG");
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, Text::GifColorTableCountError));
}

TEST_F(GifPlaybackTest, SingleImageGivesOneFrameOfTheLogicalScreen)
{
    // The image is one pixel on a 5 x 4 screen, so the size checks below can tell the logical
    // screen from the image rectangle.
    Bytes bytes = GifWriter().Header().Screen(5, 4, kFourColors, W).Image(kTopLeft, Bytes { B }).Trailer().bytes();
    auto decoded = Decode(bytes);
    EXPECT_EQ(decoded->calls, 1);
    ASSERT_TRUE(decoded->result && *decoded->result);
    ASSERT_EQ(decoded->frames().size(), 1u);
    const GifFrame& frame = decoded->frames().front();
    EXPECT_EQ(decoded->animation().loopCount, foundation::GifApplicationExtension::kPlayOnce);
    EXPECT_EQ(decoded->animation().width, 5);
    EXPECT_EQ(decoded->animation().height, 4);
    EXPECT_TRUE(decoded->animation().cutShort.empty());
    // The file has no graphic control block and so states no delay; this is the value such a frame
    // gets. A control block with a delay of 0 gives 0.1 s instead, as
    // EachSmallImageTakesThreeEngineFrames checks.
    EXPECT_FLOAT_EQ(frame.delaySeconds, 1.0f / 60.0f);
    ASSERT_TRUE(frame.texture);
    EXPECT_EQ(frame.texture->width(), 5);
    EXPECT_EQ(frame.texture->height(), 4);
    EXPECT_EQ(frame.texture->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(frame.texture->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(frame.texture->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_FALSE(frame.texture->isDirty());
    EXPECT_EQ(Pixel(frame, 0, 0), (Color32 { 0, 0, 255, 255 }));
    // The corner opposite the image, which no image pixel touches: it must hold the opaque white
    // background.
    EXPECT_EQ(Pixel(frame, 4, 3), (Color32 { 255, 255, 255, 255 }));
}

TEST_F(GifPlaybackTest, LoopCountTellsPlayOnceFromLoopForever)
{
    constexpr int kOnce = foundation::GifApplicationExtension::kPlayOnce;
    struct Case {
        const char* why;
        std::vector<Bytes> applicationBlocks; // the first sub-block of each application extension
        int loopCount;
    };
    // A loop block is the byte 1 followed by a two-byte count, low byte first: 0x2C, 0x01 is 44 +
    // 1 x 256 = 300. The two-byte block { 1, 5 } lacks half of its count and is therefore ignored.
    const Case cases[] = {
        { "no application extension plays once", {}, kOnce },
        { "a loop count of 0 loops forever", { { 1, 0, 0 } }, 0 },
        { "a loop count of 5 repeats five times", { { 1, 5, 0 } }, 5 },
        { "a little-endian count", { { 1, 0x2C, 0x01 } }, 300 },
        { "a loop block of two bytes is none", { { 1, 5 } }, kOnce },
        { "a first byte other than 1 is no loop block", { { 2, 5, 0 } }, kOnce },
        { "the loop block after other application data", { { '<', '?', 'x' }, { 1, 3, 0 } }, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GifWriter writer;
        writer.Header().Screen(1, 1, kFourColors);
        // The first byte picks the application name, so a block must not be empty. Both names have
        // the 11 characters that the format fixes for an application extension.
        for (const Bytes& block : c.applicationBlocks)
            writer.Application(block[0] == 1 ? "NETSCAPE2.0" : "XMP DataXMP", block);
        const Bytes bytes = writer.Image(kTopLeft, Bytes { R }).Trailer().bytes();
        auto decoded = Decode(bytes);
        ASSERT_TRUE(decoded->result && *decoded->result);
        EXPECT_EQ(decoded->animation().loopCount, c.loopCount);
    }
}

TEST_F(GifPlaybackTest, EachSmallImageTakesThreeEngineFrames)
{
    // Read before decoding, and only the difference is compared, so the absolute frame number does
    // not matter.
    const int start = engine::Time::frameCount();
    auto decoded = Decode(Animation({ { ControlOptions { .delay = 5 }, kWhole, Fill(R) },
        { ControlOptions { .delay = 0 }, kWhole, Fill(G) } }));
    ASSERT_TRUE(decoded->result && *decoded->result);
    // Two images at three engine frames each. The count is exact, so a yield added to or removed
    // from the routine changes it.
    EXPECT_EQ(decoded->frameCount - start, 6);
    const auto& frames = decoded->frames();
    // Delays are stored in hundredths of a second: 5 becomes 0.05 s. A delay of 0 is replaced by
    // 0.1 s.
    EXPECT_FLOAT_EQ(frames.at(0).delaySeconds, 0.05f);
    EXPECT_FLOAT_EQ(frames.at(1).delaySeconds, 0.1f);
    EXPECT_EQ(Picture(frames.at(0)), "RRR/RRR");
    EXPECT_EQ(Picture(frames.at(1)), "GGG/GGG");
}

// No engine frame decodes, draws or copies more than about GifDecoder::kPixelsPerStep pixels of
// one image.
TEST_F(GifPlaybackTest, LargeImagesAreSpreadOverMoreEngineFrames)
{
    // Gives 1,048,576 pixels. Decode gives up after 300 steps, so raising this side or lowering
    // kPixelsPerStep can push the decode past that limit and leave the test without a result.
    constexpr int kSide = 1024;
    const Bytes indices(std::size_t { kSide } * kSide, G);
    const Bytes bytes = GifWriter()
                            .Header()
                            .Screen(kSide, kSide, kFourColors, W)
                            .Control({ .disposal = 1 })
                            .Image({ .width = kSide, .height = kSide }, indices)
                            .Image({ .left = kSide - 1, .top = kSide - 1, .width = 1, .height = 1 }, Bytes { B })
                            .Trailer()
                            .bytes();
    const int start = engine::Time::frameCount();
    auto decoded = Decode(bytes);
    ASSERT_TRUE(decoded->result && *decoded->result);
    // Integer division rounds down, which keeps this a lower bound on the steps of one full pass
    // over the large image. The one-pixel image adds frames of its own, so the check below is "at
    // least", not "equal".
    const int steps = static_cast<int>(std::size_t { kSide } * kSide / GifDecoder::kPixelsPerStep);
    EXPECT_GE(decoded->frameCount - start, 3 * steps); // decoding, clearing the screen, drawing
    const auto& frames = decoded->frames();
    ASSERT_EQ(frames.size(), 2u);
    constexpr Color32 green { 0, 255, 0, 255 };
    constexpr Color32 blue { 0, 0, 255, 255 };
    // The four corners and one inner point, to catch rows or blocks lost where the work is split
    // between engine frames. The last corner is the one pixel the second image changes, so it must
    // be blue in frame 1 and still green in frame 0.
    for (const auto& [x, row] : { std::pair { 0, 0 }, { kSide - 1, 0 }, { 500, 600 }, { 0, kSide - 1 }, { kSide - 1, kSide - 1 } }) {
        SCOPED_TRACE(testing::Message() << x << ", " << row);
        EXPECT_EQ(Pixel(frames[0], x, row), green);
        EXPECT_EQ(Pixel(frames[1], x, row), (x == kSide - 1 && row == kSide - 1 ? blue : green));
    }
}

TEST_F(GifPlaybackTest, FirstFrameLimitDecodesOnlyTheFirstImage)
{
    const int start = engine::Time::frameCount();
    auto decoded = Decode(Animation({ { ControlOptions { .disposal = 1 }, kWhole, Fill(R) }, { ControlOptions {}, kWhole, Fill(G) } }),
        false, foundation::GifFrameLimit::FirstFrame);
    ASSERT_TRUE(decoded->result && *decoded->result);
    ASSERT_EQ(decoded->frames().size(), 1u);
    EXPECT_EQ(Picture(decoded->frames().front()), "RRR/RRR");
    // Three engine frames are the cost of a single small image, so no time was spent on the second
    // one; the frame count alone would not show that.
    EXPECT_EQ(decoded->frameCount - start, 3);
}

// A damaged file shows the frames decoded before the damage, the last one as far as its data goes.
TEST_F(GifPlaybackTest, DamagedFilesKeepTheFramesDecodedSoFar)
{
    // An 8 x 4 screen: frame 1 all green, frame 2 meant to be all red.
    GifWriter start;
    // No trailer is written, so each case can append its own bytes straight after the first image.
    start.Header().Screen(8, 4, kFourColors, W).Control({ .disposal = 1 }).Image({ .width = 8, .height = 4 }, Bytes(32, G));
    const Bytes first = start.bytes();
    // Appends to a fresh copy each time, so the cases do not affect one another.
    auto then = [&first](const Bytes& rest) {
        Bytes bytes = first;
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        return bytes;
    };
    // Written without header or screen, so it holds just the control block and the image and can
    // be appended to an existing file.
    const Bytes redImage = GifWriter().Control({}).Image({ .width = 8, .height = 4 }, Bytes(32, R)).bytes();
    // Minimum code size 7: every code below 256 is one whole byte, so the cut falls between codes.
    Bytes cutImage {
        0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, // graphic control, nothing set
        0x2C, 0, 0, 0, 0, 8, 0, 4, 0, 0x00,             // image 8 x 4 at (0, 0), no local table
        0x07,                                           // LZW minimum code size 7
        33,                                             // a sub-block of 33 bytes, of which 21 come
        0x80,                                           // clear code
    };
    // The announced 33 bytes are the clear code and 32 indices. With 20 of the 32 present, two
    // rows of 8 and half of the third turn red, which gives RRRRGGGG there, and the green frame
    // remains below. The 20 codes add only 19 table entries, from 130 up to 148, so the codes stay
    // 8 bits wide.
    cutImage.insert(cutImage.end(), 20, R);             // 20 red indices, then the file ends

    struct Case {
        const char* why;
        Bytes bytes;
        std::vector<const char*> pictures;
        std::string_view cutShort;
    };
    // The cut control block promises four bytes and brings none. The unknown extension is
    // complete, with one data byte and a terminator, so reading goes on after it and it is the
    // missing trailer that gets reported.
    const Case cases[] = {
        { "no trailer", then(redImage), { "GGGGGGGG/GGGGGGGG/GGGGGGGG/GGGGGGGG", "RRRRRRRR/RRRRRRRR/RRRRRRRR/RRRRRRRR" },
            Text::GifNoTrailerError },
        { "the last image cut inside its data", then(cutImage),
            { "GGGGGGGG/GGGGGGGG/GGGGGGGG/GGGGGGGG", "RRRRRRRR/RRRRRRRR/RRRRGGGG/GGGGGGGG" }, Text::GifDataEndsEarlyError },
        { "a stray zero byte before the second image", then(Bytes { 0x00 }), { "GGGGGGGG/GGGGGGGG/GGGGGGGG/GGGGGGGG" },
            Text::GifUnknownBlockError },
        { "the second graphic control cut", then(Bytes { 0x21, 0xF9, 0x04 }), { "GGGGGGGG/GGGGGGGG/GGGGGGGG/GGGGGGGG" },
            Text::GifDataEndsEarlyError },
        { "an unknown extension is passed over", then(Bytes { 0x21, 0x99, 0x01, 0x00, 0x00 }), { "GGGGGGGG/GGGGGGGG/GGGGGGGG/GGGGGGGG" },
            Text::GifNoTrailerError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        auto decoded = Decode(c.bytes);
        // Damage after a complete first image still counts as success; the reason is carried in
        // cutShort rather than in an error.
        ASSERT_TRUE(decoded->result && *decoded->result) << (decoded->result ? decoded->result->Error() : "");
        const auto& frames = decoded->frames();
        ASSERT_EQ(frames.size(), c.pictures.size());
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(Picture(frames[i]), c.pictures[i]) << "frame " << i;
        // A substring search, so the message may carry further details around the expected text.
        EXPECT_NE(decoded->animation().cutShort.find(c.cutShort), std::string::npos) << decoded->animation().cutShort;
    }
}

// Each of these once ended the routine without a callback, or read past the end of the data.
TEST_F(GifPlaybackTest, EveryFailureCallsBackOnceWithItsReason)
{
    // Has no control block, so its layout is fixed: 13 bytes of header and screen, 12 of colour
    // table (4 x 3), 10 of image descriptor, then the LZW minimum code size at offset 35. The cuts
    // below count on these offsets: cut(20) leaves 7 of the 12 table bytes, and cut(30) leaves 5
    // of the 10 descriptor bytes.
    const Bytes good = Animation({ { std::nullopt, kWhole, Fill(R) } });
    auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
    Bytes codeSizeTwelve = good;
    // GIF codes are at most 12 bits wide, and the first code is one bit wider than the minimum
    // size, so 12 would call for 13 bits.
    codeSizeTwelve[13 + 12 + 10] = 12; // the image's LZW minimum code size

    struct Case {
        const char* why;
        Bytes bytes;
        std::string_view error;
    };
    // The two large screens carry only a one-pixel image, so the size of the file gives no hint of
    // the memory needed: 8192 x 8192 pixels at four bytes each are 256 MiB. 65535 x 65535 also
    // exceeds a signed 32-bit integer.
    const Case cases[] = {
        { "no bytes", {}, Text::GifEmptyDataError },
        { "header shorter than 13 bytes", cut(12), Text::GifHeaderTooShortError },
        { "colour table cut", cut(20), Text::GifColorTableCutError },
        { "data ends inside the first image descriptor", cut(13 + 12 + 5), Text::GifNoFramesError },
        { "LZW minimum code size 12", codeSizeTwelve, Text::GifLzwMinimumCodeSizeError },
        { "header and trailer only", GifWriter().Header().Screen(2, 2, kFourColors).Trailer().bytes(), Text::GifNoFramesError },
        { "logical screen of 65535 x 65535",
            GifWriter().Header().Screen(65535, 65535, {}).Image(kTopLeft, Bytes { 0 }).Trailer().bytes(),
            Text::GifScreenTooLargeError },
        { "logical screen of 8192 x 8192 for a 1 x 1 image",
            GifWriter().Header().Screen(8192, 8192, kFourColors).Image(kTopLeft, Bytes { 0 }).Trailer().bytes(),
            Text::GifScreenTooLargeError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        auto decoded = Decode(c.bytes);
        EXPECT_EQ(decoded->calls, 1);
        ASSERT_TRUE(decoded->result);
        ASSERT_FALSE(*decoded->result);
        // rfind with position 0 can match only at the start, so this tests for a prefix: the error
        // must begin with the expected text and may go on with details.
        EXPECT_EQ(decoded->result->Error().rfind(c.error, 0), 0u) << decoded->result->Error();
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        EXPECT_TRUE(log.Contains(LogType::Error, Text::GifDecodeFailedError));
    }
}

TEST_F(GifPlaybackTest, LzwOdditiesStillGiveAFrame)
{
    giftest::BitWriter bits;
    // With a minimum code size of 2, codes start at 3 bits, 4 is clear, 5 is end and 6 is the
    // first free entry. Code 7 is thus beyond even the next entry to be added. The stream yields
    // {1} and {1, 1}, three greens that fill the top row.
    bits.Write(4, 3); // clear code
    bits.Write(7, 3); // beyond the table with no previous entry: skipped
    bits.Write(1, 3); // {1}
    bits.Write(7, 3); // beyond the table: the previous sequence plus its first element, {1, 1}
    bits.Write(5, 3); // end code, three indices short
    Bytes bytes = GifWriter().Header().Screen(3, 2, kFourColors, W).ImageData(kWhole, bits.bytes()).Trailer().bytes();
    LogCapture log;
    const auto frames = Frames(bytes);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Picture(frames.front()), "GGG/WWW"); // the pixels the data does not reach keep the background
    // These oddities are logged as warnings, and the frame is still delivered.
    EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifLzwBadCodeWarning));
    EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifLzwEarlyEndWarning));
    EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifDataIndexError));
}

TEST_F(GifPlaybackTest, NullCallbackIsAllowed)
{
    LogCapture log;
    // Starts the routine directly, since Decode always supplies a callback. With none, the
    // coroutine's end and the log are what is left to observe; ten steps are ample for an image
    // that takes three.
    const engine::Coroutine good = host.StartCoroutine(GifDecoder::DecodeGifRoutine(Animation({ { std::nullopt, kWhole, Fill(R) } }),
        nullptr, engine::FilterMode::Point, engine::TextureWrapMode::Clamp, false));
    player.StepFrames(10, 0.02f);
    EXPECT_FALSE(good.IsRunning()) << "the good file ran to its end";
    // Must come before the bad file is started, because both runs share this log and the second
    // one writes an error.
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    // Three bytes cannot hold the 13-byte header, so this takes the failure path, which must cope
    // with the null callback as well.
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
    // The dump shows the delay as stored in the file, 40 hundredths, not the 0.4 seconds of the
    // decoded frame.
    EXPECT_TRUE(log.Contains(LogType::Info, std::string(Text::GifDumpDelaysLabel) + " 40"));
}

} // namespace
