/*
 * The GIF decoder is tested from the bytes of a file to composed frames. Most inputs come from a
 * small writer or bit writer, so each test knows which bytes it feeds in. Parsing gives a GifData,
 * and from it the control, colour and image functions derive delays, colour tables and decoded
 * indices for each image. A bad header makes the parse fail with a logged error, while damage
 * after the header keeps the blocks read so far and logs a warning. The LZW and interlace steps
 * are also called directly, with codes and rows worked out by hand.
 */
#include "foundation/gif/GifDecoder.h"

#include "engine/core/Log.h"
#include "foundation/content/TextConstantsImages.h"
#include "tests/foundation/GifTestEncoder.h"
#include "tests/fuzz/GifFrameComposer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using engine::LogCapture;
using engine::LogType;
using foundation::GifData;
using foundation::GifDecoder;
using giftest::Bytes;
using giftest::GifWriter;
namespace Text = TextConstants;

// Four entries of three bytes, so the global table takes 12 bytes in the file. The offsets in the
// damage tests depend on that.
const std::vector<giftest::Rgb> kFourColors { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 255 } };

// The mask keeps the low bits, so 2 bits give 0 to 3 and 8 bits give 0 to 255. The generator's
// sequence is fixed by the standard, so a seed gives the same data on each run.
Bytes RandomIndices(std::size_t count, int bits, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes indices(count);
    for (auto& index : indices)
        index = static_cast<std::uint8_t>(random() & ((1u << bits) - 1));
    return indices;
}

GifData Parsed(const Bytes& bytes)
{
    auto gif = GifDecoder::Parse(bytes, false);
    // A non-fatal check, because the fatal kind needs a function that returns void. After a
    // failure the caller goes on with an empty GifData, so tests assert the size of a list before
    // they index it.
    EXPECT_TRUE(gif) << gif.Error();
    return gif ? std::move(gif).Value() : GifData {};
}

// A 2 x 2 image of four colours with one graphic control.
Bytes SmallGif(std::string_view version = "89a")
{
    // One pixel of each colour.
    const Bytes indices { 0, 1, 2, 3 };
    return GifWriter()
        .Header(version)
        .Screen(2, 2, kFourColors)
        .Control({ .disposal = 1, .delay = 7 })
        .Image({ .width = 2, .height = 2 }, indices)
        .Trailer()
        .bytes();
}

TEST(GifDecoderParse, ReadsEveryHeaderFieldAndBlock)
{
    // The values are chosen to tell fields apart. A width of 300 needs both bytes of its field,
    // and the local table has 2 colours where the global one has 4, so a mix-up of the tables
    // would show.
    Bytes bytes = GifWriter()
                      .Header()
                      .Screen(300, 2, kFourColors, 3)
                      .Loop(Bytes { 1, 5, 0 })
                      .Comment("made by hand")
                      .Control({ .disposal = 2, .delay = 250, .transparent = true, .transparentIndex = 3 })
                      .Image({ .left = 1, .top = 1, .width = 1, .height = 1, .interlace = true,
                                 .localTable = { { 1, 2, 3 }, { 4, 5, 6 } }, .minimumCodeSize = 2 },
                          Bytes { 1 })
                      .Trailer()
                      .bytes();
    const GifData gif = Parsed(bytes);
    EXPECT_TRUE(gif.damage.empty());
    EXPECT_EQ(gif.Signature(), "GIF");
    EXPECT_EQ(gif.Version(), "89a");
    EXPECT_EQ(gif.logicalScreenWidth, 300);
    EXPECT_EQ(gif.logicalScreenHeight, 2);
    EXPECT_TRUE(gif.globalColorTableFlag);
    EXPECT_EQ(gif.colorResolution, 8);
    EXPECT_EQ(gif.sizeOfGlobalColorTable, 4);
    EXPECT_EQ(gif.backgroundColorIndex, 3);
    ASSERT_EQ(gif.globalColorTable.size(), 4u);
    EXPECT_EQ(gif.globalColorTable[2], (foundation::GifColor { 0, 0, 255 }));
    EXPECT_EQ(gif.applicationExtension.Identifier(), "NETSCAPE");
    EXPECT_EQ(gif.applicationExtension.AuthenticationCode(), "2.0");
    // The loop data is 1, 5, 0: an identifying byte, then the count with its low byte first, 5 + 0
    // * 256 = 5.
    EXPECT_EQ(gif.applicationExtension.LoopCount(), 5);
    ASSERT_EQ(gif.comments.size(), 1u);
    EXPECT_EQ(gif.comments[0].dataBlocks.at(0).size, 12);

    ASSERT_EQ(gif.graphicControls.size(), 1u);
    const auto& control = gif.graphicControls[0];
    EXPECT_EQ(control.disposalMethod, 2);
    // The raw field is kept in hundredths of a second. Turning it into seconds is left to
    // GetDelaySeconds.
    EXPECT_EQ(control.delayTime, 250);
    EXPECT_TRUE(control.transparentColorFlag);
    EXPECT_EQ(control.transparentColorIndex, 3);

    ASSERT_EQ(gif.imageBlocks.size(), 1u);
    const auto& image = gif.imageBlocks[0];
    EXPECT_EQ(image.left, 1);
    EXPECT_EQ(image.top, 1);
    EXPECT_TRUE(image.interlaceFlag);
    EXPECT_EQ(image.sizeOfLocalColorTable, 2);
    EXPECT_EQ(image.localColorTable.at(1), (foundation::GifColor { 4, 5, 6 }));
    EXPECT_EQ(image.lzwMinimumCodeSize, 2);
    EXPECT_EQ(gif.trailer, 0x3B);
}

TEST(GifDecoderParse, BothVersionsReadAlikeAndOthersFail)
{
    const GifData gif87 = Parsed(SmallGif("87a"));
    const GifData gif89 = Parsed(SmallGif("89a"));
    ASSERT_EQ(gif87.imageBlocks.size(), 1u);
    ASSERT_EQ(gif89.imageBlocks.size(), 1u);
    EXPECT_EQ(*GifDecoder::GetDecodedData(gif87.imageBlocks[0]), *GifDecoder::GetDecodedData(gif89.imageBlocks[0]));

    struct Case {
        const char* why;
        Bytes bytes;
        std::string_view error;
    };
    Bytes wrongSignature = SmallGif();
    // Turns "GIF" into "GIX" and leaves the version valid, so the signature check alone can refuse
    // it.
    wrongSignature[2] = 'X';
    const Case cases[] = {
        { "version 88a does not exist", SmallGif("88a"), Text::GifVersionError },
        { "version 89b does not exist", SmallGif("89b"), Text::GifVersionError },
        { "GIX is not the signature", wrongSignature, Text::GifSignatureError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case, so a message logged by an earlier case can't satisfy the
        // check.
        LogCapture log;
        auto gif = GifDecoder::Parse(c.bytes, false);
        ASSERT_FALSE(gif);
        EXPECT_EQ(gif.Error(), c.error);
        EXPECT_TRUE(log.Contains(LogType::Error, Text::GifHeaderFailedError));
    }
}

TEST(GifDecoderParse, HeaderAndTrailerOnlyIsAFileWithoutImages)
{
    Bytes bytes = GifWriter().Header().Screen(4, 4, {}).Trailer().bytes();
    bytes.insert(bytes.end(), { 0xDE, 0xAD, 0x21 }); // bytes after the trailer are never read
    const GifData gif = Parsed(bytes);
    // 0xDE begins no known block, so a parser that read on after the trailer would leave a damage
    // text here.
    EXPECT_TRUE(gif.damage.empty());
    EXPECT_TRUE(gif.imageBlocks.empty());
    EXPECT_TRUE(gif.globalColorTable.empty());
    EXPECT_EQ(gif.trailer, 0x3B);
}

// Every one of these once read past the end of its bytes.
TEST(GifDecoderParse, CutHeadersFail)
{
    // The header takes 13 bytes, so a cut at 12 is the longest one that is still too short. 13 + 6
    // keeps the whole header and two of the four colours, which puts the cut inside the table.
    const Bytes whole = SmallGif();
    auto cut = [&](std::size_t size) { return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)); };
    struct Case {
        const char* why;
        Bytes bytes;
        std::string_view error;
    };
    const Case cases[] = {
        { "empty", {}, Text::GifEmptyDataError },
        { "header of 12 bytes", cut(12), Text::GifHeaderTooShortError },
        { "header of 3 bytes", { 'G', 'I', 'F' }, Text::GifHeaderTooShortError },
        { "global table cut after two of four colours", cut(13 + 6), Text::GifColorTableCutError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        auto gif = GifDecoder::Parse(c.bytes, false);
        ASSERT_FALSE(gif);
        EXPECT_EQ(gif.Error(), c.error);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
    }
}

// After a good header, damage ends the blocks as a trailer would: what came before it stays.
TEST(GifDecoderParse, DamagedBlocksKeepWhatCameBefore)
{
    const Bytes whole = SmallGif();
    // Offsets in SmallGif: 13-byte header, 12-byte global table, 8-byte control at 25, image at
    // 33 (10-byte descriptor, code size at 43, data sub-block from 44), trailer last.
    auto cut = [&](std::size_t size) { return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)); };
    // Everything from `at` onward moves back by one byte. At 33 the stray byte lands between the
    // control and the image, where the parser expects the start of a block.
    auto withStrayByte = [&](std::size_t at, std::uint8_t byte) {
        Bytes bytes = whole;
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), byte);
        return bytes;
    };
    struct Case {
        const char* why;
        Bytes bytes;
        std::size_t controls;
        std::size_t images;
        std::size_t imageDataBytes;
        std::string_view damage;
    };
    // The sub-block's size byte is at 44 and its data starts at 45. Taking off those 45 bytes, the
    // terminator and the trailer leaves the data alone.
    const std::size_t dataBytes = whole.size() - 1 - 1 - 45; // between the sub-block's size byte and the terminator
    // A control or an image descriptor that is cut leaves no block behind, but an image whose data
    // is cut is kept with the bytes that were there. A cut at 46 leaves only the byte at 45, hence
    // one image with one data byte.
    const Case cases[] = {
        { "no block after the header", cut(25), 0, 0, 0, Text::GifNoTrailerError },
        { "extension introducer without a label", cut(26), 0, 0, 0, Text::GifDataEndsEarlyError },
        { "graphic control cut", cut(30), 0, 0, 0, Text::GifDataEndsEarlyError },
        { "image descriptor cut", cut(38), 1, 0, 0, Text::GifDataEndsEarlyError },
        { "image data cut inside its sub-block", cut(46), 1, 1, 1, Text::GifDataEndsEarlyError },
        { "no terminator after the image data", cut(whole.size() - 2), 1, 1, dataBytes, Text::GifDataEndsEarlyError },
        { "no trailer", cut(whole.size() - 1), 1, 1, dataBytes, Text::GifNoTrailerError },
        { "a stray zero byte between two blocks", withStrayByte(33, 0x00), 1, 0, 0, Text::GifUnknownBlockError },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        // Parsed expects success, so this also checks that damage after the header does not make
        // the parse fail.
        const GifData gif = Parsed(c.bytes);
        EXPECT_EQ(gif.graphicControls.size(), c.controls);
        ASSERT_EQ(gif.imageBlocks.size(), c.images);
        // Cases without an image have no first block to look into.
        if (c.images > 0) {
            std::size_t size = 0;
            for (const auto& block : gif.imageBlocks[0].dataBlocks)
                size += block.data.size();
            EXPECT_EQ(size, c.imageDataBytes);
        }
        // Only a part of the damage text is compared, so it may say more than the reason.
        EXPECT_NE(gif.damage.find(c.damage), std::string::npos) << gif.damage;
        EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifDamagedWarning));
    }
}

TEST(GifDecoderParse, UnknownExtensionsArePassedOver)
{
    const Bytes unknown { 0x21, 0x02, 0x03, 'a', 'b', 'c', 0x01, 'd', 0x00 }; // label 2, two sub-blocks
    Bytes bytes = GifWriter().Header().Screen(1, 1, kFourColors).Raw(unknown).Image({ .width = 1, .height = 1 }, Bytes { 2 }).Trailer().bytes();
    const GifData gif = Parsed(bytes);
    EXPECT_TRUE(gif.damage.empty());
    // The sub-blocks are passed by their size bytes 3 and 1 up to the 0. A wrong skip would land
    // inside the data and lose the image that follows.
    EXPECT_EQ(gif.imageBlocks.size(), 1u);
}

TEST(GifDecoderParse, SecondApplicationExtensionAppendsToTheFirst)
{
    Bytes bytes = GifWriter().Header().Screen(1, 1, {}).Loop(Bytes { 1, 9, 0 }).Loop(Bytes { 1, 3, 0 }).Trailer().bytes();
    const GifData gif = Parsed(bytes);
    EXPECT_EQ(gif.applicationExtension.dataBlocks.size(), 2u);
    // Both loop blocks are kept, and the count is read from the first one: 9, not 3.
    EXPECT_EQ(gif.applicationExtension.LoopCount(), 9);
}

TEST(GifDecoderParse, DebugDumpSummarisesTheFile)
{
    Bytes bytes = GifWriter()
                      .Header()
                      .Screen(3, 2, {})
                      .Control({ .delay = 10 })
                      .Control({ .delay = 20 })
                      .Trailer()
                      .bytes();
    LogCapture log;
    ASSERT_TRUE(GifDecoder::Parse(bytes, true));
    const auto lines = log.Messages(LogType::Info);
    // front and back need at least one line. With two, the start and the end can be different
    // messages.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), Text::GifParseStartLog);
    EXPECT_EQ(lines.back(), Text::GifParseEndLog);
    EXPECT_TRUE(log.Contains(LogType::Info, std::string(Text::GifDumpSizeLabel) + "3 x 2"));
    // The dump lists the delays as they stand in the file, not in seconds, and lists them even
    // though no image follows the controls.
    EXPECT_TRUE(log.Contains(LogType::Info, std::string(Text::GifDumpDelaysLabel) + " 10 20"));
}

TEST(GifDecoderControls, DisposalBitsAboveThreeReadAsZero)
{
    // The disposal field has three bits, so all 8 values are tried. 0 to 3 keep their meaning and
    // 4 to 7 read as 0.
    for (int bits = 0; bits < 8; ++bits) {
        SCOPED_TRACE(bits);
        Bytes bytes = GifWriter().Header().Screen(1, 1, {}).Control({ .disposal = bits }).Trailer().bytes();
        const GifData gif = Parsed(bytes);
        EXPECT_EQ(GifDecoder::GetDisposalMethod(gif.graphicControls.at(0)), static_cast<foundation::GifDisposal>(bits <= 3 ? bits : 0));
    }
    // An image without any control is treated differently from one whose control says 0: its
    // disposal is to restore the background.
    EXPECT_EQ(GifDecoder::GetDisposalMethod(std::nullopt), foundation::GifDisposal::RestoreBackground);
}

TEST(GifDecoderControls, DelayAndTransparencyDefaults)
{
    foundation::GifGraphicControl control;
    // There are two different defaults: no control at all gives a sixtieth of a second, while a
    // control with delay 0 gives a tenth. Other values are hundredths, so 250 gives 2.5 seconds.
    EXPECT_FLOAT_EQ(GifDecoder::GetDelaySeconds(std::nullopt), 1.0f / 60.0f);
    control.delayTime = 0;
    EXPECT_FLOAT_EQ(GifDecoder::GetDelaySeconds(control), 0.1f);
    control.delayTime = 250;
    EXPECT_FLOAT_EQ(GifDecoder::GetDelaySeconds(control), 2.5f);

    EXPECT_EQ(GifDecoder::GetTransparentIndex(std::nullopt), -1);
    control.transparentColorIndex = 7;
    // The index counts only when the flag is set. Until then the stored 7 is ignored and -1 stands
    // for no transparency.
    EXPECT_EQ(GifDecoder::GetTransparentIndex(control), -1);
    control.transparentColorFlag = true;
    EXPECT_EQ(GifDecoder::GetTransparentIndex(control), 7);
}

TEST(GifDecoderControls, ControlsAreMatchedToImagesByCount)
{
    // Image 0 has no control of its own; the one written before image 1 is counted as image 0's.
    Bytes bytes = GifWriter()
                      .Header()
                      .Screen(1, 1, kFourColors)
                      .Image({ .width = 1, .height = 1 }, Bytes { 0 })
                      .Control({ .delay = 250 })
                      .Image({ .width = 1, .height = 1 }, Bytes { 1 })
                      .Trailer()
                      .bytes();
    const GifData gif = Parsed(bytes);
    EXPECT_FLOAT_EQ(GifDecoder::GetDelaySeconds(GifDecoder::GetGraphicControl(gif, 0)), 2.5f);
    // The file has one control for two images. Image 0 took it by position, so image 1 is left
    // with none and falls back to the default delay.
    EXPECT_FALSE(GifDecoder::GetGraphicControl(gif, 1).has_value());
    EXPECT_FLOAT_EQ(GifDecoder::GetDelaySeconds(GifDecoder::GetGraphicControl(gif, 1)), 1.0f / 60.0f);
}

TEST(GifDecoderColors, BackgroundTakesAlphaZeroWhenItIsTheTransparentIndex)
{
    GifData gif;
    gif.globalColorTable = { { 10, 20, 30 }, { 40, 50, 60 } };
    gif.backgroundColorIndex = 1;
    foundation::GifImageBlock image;

    // Index 0 is transparent here and the background is index 1, so colour 0 gets alpha 0 while
    // the background stays opaque.
    const auto opaque = GifDecoder::GetColorTable(gif, image, 0);
    EXPECT_EQ(opaque.background, (engine::Color32 { 40, 50, 60, 255 }));
    EXPECT_EQ(opaque.colors[0].a, 0);
    EXPECT_EQ(opaque.colors[1], (engine::Color32 { 40, 50, 60, 255 }));
    EXPECT_EQ(opaque.colors[2].a, 0); // beyond the table: not drawn

    // With the background index itself transparent, the alpha drops to 0 but red, green and blue
    // keep their values.
    EXPECT_EQ(GifDecoder::GetColorTable(gif, image, 1).background, (engine::Color32 { 40, 50, 60, 0 }));

    image.localColorTable = { { 1, 1, 1 }, { 2, 2, 2 } };
    // The result points at the image's own table and holds no copy, so the image must outlive it.
    // A local table goes before the global one.
    EXPECT_EQ(GifDecoder::GetColorTable(gif, image, -1).table, &image.localColorTable);

    // Passing temporaries works here because there is no table at all: the pointer in the result
    // is null, so nothing is left dangling.
    const auto black = GifDecoder::GetColorTable(GifData {}, foundation::GifImageBlock {}, -1);
    EXPECT_EQ(black.table, nullptr);
    EXPECT_EQ(black.background, (engine::Color32 { 0, 0, 0, 255 }));
}

// The background index belongs to the global table: an image's small local table does not make
// it invalid, and an index beyond every table only makes the background black.
TEST(GifDecoderColors, BackgroundComesFromTheGlobalTable)
{
    GifData gif;
    gif.globalColorTable = { { 10, 20, 30 }, { 40, 50, 60 }, { 70, 80, 90 }, { 1, 2, 3 } };
    gif.backgroundColorIndex = 2;
    foundation::GifImageBlock image;
    image.localColorTable = { { 5, 5, 5 }, { 6, 6, 6 } };
    // Index 2 lies past the local table of two, yet the background is the global table's third
    // colour.
    EXPECT_EQ(GifDecoder::GetColorTable(gif, image, -1).background, (engine::Color32 { 70, 80, 90, 255 }));

    gif.backgroundColorIndex = 4; // the first index past the table of four
    EXPECT_EQ(GifDecoder::GetColorTable(gif, image, -1).background, (engine::Color32 { 0, 0, 0, 255 }));
}

TEST(GifDecoderLzw, RoundTripsWhatAnEncoderWrites)
{
    struct Case {
        const char* name;
        int minimumCodeSize;
        Bytes indices;
        giftest::WhenFull whenFull = giftest::WhenFull::Clear;
    };
    Bytes runs;
    // Runs of 37 equal indices that cycle through 16 values, so each fits in four bits. Repeats
    // like these build long table sequences, which random data hardly does.
    for (int i = 0; i < 40000; ++i)
        runs.push_back(static_cast<std::uint8_t>((i / 37) % 16));
    // The large random inputs use up the 4096 entries that 12-bit codes can address. By default
    // the encoder then sends a clear code and starts over. With Keep the decoder must go on
    // reading with a full table and add nothing more.
    const Case cases[] = {
        { "two bits, a few", 2, RandomIndices(10, 2, 1) },
        { "two bits, fills the table many times", 2, RandomIndices(100000, 2, 2) },
        { "four bits of runs, long sequences", 4, runs },
        { "eight bits, fills the table many times", 8, RandomIndices(200000, 8, 3) },
        { "a single colour", 8, Bytes(70000, 200) },
        // An encoder may go on with a full table and send the clear code later, or never.
        { "two bits, a full table kept", 2, RandomIndices(60000, 2, 4), giftest::WhenFull::Keep },
        { "eight bits, a full table kept", 8, RandomIndices(60000, 8, 5), giftest::WhenFull::Keep },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const Bytes data = giftest::Lzw(c.indices, c.minimumCodeSize, c.whenFull);
        auto decoded = GifDecoder::DecodeLzw(data, c.minimumCodeSize, c.indices.size());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, c.indices);
        // A valid stream must decode without a warning, or the warnings checked in the tests below
        // would mean little.
        EXPECT_EQ(log.Count(LogType::Warning), 0u);
    }
}

TEST(GifDecoderLzw, CodeSizeTwoWidensToFourBitsAtEightEntries)
{
    // Codes are packed low bits first. A decoder that widened one code too late would still get 6
    // from the low three bits of the fifth code, but would start the next code at the wrong bit.
    giftest::BitWriter bits;
    bits.Write(4, 3); // clear code: 2^2; entries 0-5, 3-bit codes
    bits.Write(0, 3); // {0}; the first code adds nothing
    bits.Write(1, 3); // {1}; entry 6 = {0, 1}
    bits.Write(2, 3); // {2}; entry 7 = {1, 2}: 8 entries, codes are 4 bits from here
    bits.Write(6, 4); // {0, 1}; entry 8 = {2, 0}
    bits.Write(5, 4); // end code
    LogCapture log;
    auto decoded = GifDecoder::DecodeLzw(bits.bytes(), 2, 10);
    // The end code comes before 10 indices: the rest stays 0 and a warning says so.
    EXPECT_EQ(*decoded, (Bytes { 0, 1, 2, 0, 1, 0, 0, 0, 0, 0 }));
    EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifLzwEarlyEndWarning));
}

TEST(GifDecoderLzw, ACodeBetweenTheLiteralsAndTheClearCodeIsSkipped)
{
    // Minimum code size 9: codes are 10 bits, the clear code is 512, and codes 256 to 511 stand
    // for no index (a fuzzer found one making the next entry reach past the output).
    giftest::BitWriter bits;
    bits.Write(512, 10); // clear
    bits.Write(65, 10); // {65}
    bits.Write(300, 10); // no index: skipped, the table unchanged
    bits.Write(65, 10); // {65}; entry 514 = {65, 65}
    // 512 is the clear code and 513 the end code, so 514 is the first free entry. The skipped 300
    // must neither add an entry nor replace {65} as the previous sequence, or 514 would stand for
    // something else.
    bits.Write(514, 10); // {65, 65}
    LogCapture log;
    auto decoded = GifDecoder::DecodeLzw(bits.bytes(), 9, 4);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (Bytes { 65, 65, 65, 65 }));
    EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifLzwBadCodeWarning));
}

TEST(GifDecoderLzw, OutputStopsAtTheNeededSizeOrWhereTheDataEnds)
{
    const Bytes indices(20, 3); // long repeated sequences, so a code's sequence gets cut
    const Bytes data = giftest::Lzw(indices, 2);
    // With greedy matching the 20 equal indices are coded as runs of 1, 2, 3, 4, 5 and 5. The
    // first three give 6 indices, so needing 7 cuts the fourth run after its first element.
    EXPECT_EQ(*GifDecoder::DecodeLzw(data, 2, 7), Bytes(7, 3));
    // Needing nothing is no error: the result is valid and empty.
    EXPECT_EQ(*GifDecoder::DecodeLzw(data, 2, 0), Bytes {});
    // Cut the data in half: what was decoded stays, the rest is 0.
    Bytes half(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(data.size() / 2));
    auto decoded = GifDecoder::DecodeLzw(half, 2, 20);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->front(), 3);
    // The output keeps its full size of 20 even when the data runs out, so the last element exists
    // and is 0.
    EXPECT_EQ(decoded->back(), 0);
}

// Codes past the table once indexed past the decoder's arrays.
TEST(GifDecoderLzw, CodesBeyondTheTable)
{
    {
        giftest::BitWriter bits;
        bits.Write(4, 3); // clear code
        bits.Write(2, 3); // {2}
        bits.Write(7, 3); // beyond the 6 entries: entry 6 = the previous sequence plus its first element
        bits.Write(7, 3); // beyond again: entry 7 = entry 6 {2, 2} plus 2
        // The codes give runs of 1, 2 and 3, which makes 6 indices. The size of 5 also cuts the
        // last run, so nothing may be written past the end.
        EXPECT_EQ(*GifDecoder::DecodeLzw(bits.bytes(), 2, 5), (Bytes { 2, 2, 2, 2, 2 }));
    }
    {
        giftest::BitWriter bits;
        bits.Write(4, 3); // clear code
        bits.Write(7, 3); // beyond the table with no previous sequence: skipped with a warning
        bits.Write(1, 3); // {1}
        LogCapture log;
        // The bad code adds no output, so 1 comes first. The data then ends and the second index
        // stays 0.
        EXPECT_EQ(*GifDecoder::DecodeLzw(bits.bytes(), 2, 2), (Bytes { 1, 0 }));
        EXPECT_TRUE(log.Contains(LogType::Warning, Text::GifLzwBadCodeWarning));
    }
}

TEST(GifDecoderLzw, MinimumCodeSizeOneWidensAfterTheFirstCode)
{
    giftest::BitWriter bits;
    bits.Write(2, 2); // clear code: 2^1; entries 0-3, 2-bit codes
    bits.Write(0, 2); // {0}; the table holds 4 entries: codes are 3 bits from here
    bits.Write(1, 3); // {1}; entry 4 = {0, 1}
    bits.Write(4, 3); // {0, 1}; entry 5 = {1, 0}
    bits.Write(5, 3); // {1, 0}; entry 6 = {0, 1, 1}
    bits.Write(6, 3); // {0, 1, 1}; entry 7 = {1, 0, 0}: 8 entries, codes are 4 bits from here
    bits.Write(7, 4); // {1, 0, 0}
    // The sequences are 1, 1, 2, 2, 3 and 3 long. That is exactly the 12 indices asked for, so the
    // stream needs no end code.
    EXPECT_EQ(*GifDecoder::DecodeLzw(bits.bytes(), 1, 12), (Bytes { 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0 }));

    // The hand-made stream stops at 4-bit codes. 1024 random indices from the encoder carry this
    // smallest size through wider ones.
    const Bytes indices = RandomIndices(1024, 1, 6);
    EXPECT_EQ(*GifDecoder::DecodeLzw(giftest::Lzw(indices, 1), 1, indices.size()), indices);
}

TEST(GifDecoderLzw, MinimumCodeSizesTheTableCannotHoldFail)
{
    LogCapture log;
    // With 12 the clear code would be 4096, one past the largest 12-bit code. 11 still fits, with
    // the clear code at 2048 and the end code at 2049.
    auto twelve = GifDecoder::DecodeLzw(Bytes { 0, 0 }, 12, 4);
    ASSERT_FALSE(twelve);
    EXPECT_EQ(twelve.Error(), std::string(Text::GifLzwMinimumCodeSizeError) + "12");
    EXPECT_FALSE(GifDecoder::DecodeLzw(Bytes { 0, 0 }, -1, 4));
    EXPECT_TRUE(log.Contains(LogType::Error, Text::GifLzwMinimumCodeSizeError));
    EXPECT_TRUE(GifDecoder::DecodeLzw(Bytes { 0, 0 }, 11, 4));
}

TEST(GifDecoderInterlace, SixteenRowsComeInFourPasses)
{
    // One index per row, holding its place in the data, so the result reads as a map from image
    // row to transmitted row.
    Bytes transmitted(16);
    for (std::size_t i = 0; i < transmitted.size(); ++i)
        transmitted[i] = static_cast<std::uint8_t>(i); // row k of the data holds k
    // Image row r holds the number of the transmitted row that lands there.
    const Bytes expected { 0, 8, 4, 9, 2, 10, 5, 11, 1, 12, 6, 13, 3, 14, 7, 15 };
    // The passes take rows 0 and 8, then 4 and 12, then 2, 6, 10 and 14, then the odd rows.
    // Transmitted row 3 therefore lands in image row 12.
    EXPECT_EQ(GifDecoder::Deinterlace(transmitted, 1), expected);

    // Whole rows move: width 2.
    Bytes wide;
    // Each row holds its number twice. A routine that moved single indices instead of whole rows
    // would split these pairs.
    for (std::uint8_t row : transmitted)
        wide.insert(wide.end(), { row, row });
    const Bytes result = GifDecoder::Deinterlace(wide, 2);
    for (std::size_t row = 0; row < 16; ++row) {
        EXPECT_EQ(result[row * 2], expected[row]);
        EXPECT_EQ(result[row * 2 + 1], expected[row]);
    }
}

TEST(GifDecoderInterlace, ImageDataOfAnInterlacedImageIsInRowOrder)
{
    // Each pixel holds the number of its row, so a misplaced row shows at once. Five rows are
    // fewer than the step of eight, so the first two passes bring a single row each.
    Bytes rows(5 * 3);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::uint8_t>(i / 3);
    // Transmission order of 5 rows: 0 / 4 / 2 / 1, 3.
    Bytes transmitted;
    for (std::uint8_t row : { 0, 4, 2, 1, 3 })
        transmitted.insert(transmitted.end(), 3, row);
    // The row numbers go up to 4, which does not fit in two bits, hence the minimum code size of
    // 3.
    const GifData gif = Parsed(GifWriter()
                                   .Header()
                                   .Screen(3, 5, {})
                                   .Image({ .width = 3, .height = 5, .interlace = true, .minimumCodeSize = 3 }, transmitted)
                                   .Trailer()
                                   .bytes());
    EXPECT_EQ(*GifDecoder::GetDecodedData(gif.imageBlocks.at(0)), rows);
}

TEST(GifDecoderImages, OversizedImageIsRefusedBeforeDecoding)
{
    foundation::GifImageBlock image;
    // 65535 * 65535 is 4,294,836,225 indices, about 4 GB at one byte each. The image has no data
    // blocks, so the refusal has to come from the width and height.
    image.width = 65535;
    image.height = 65535;
    image.lzwMinimumCodeSize = 2;
    LogCapture log;
    auto decoded = GifDecoder::GetDecodedData(image);
    ASSERT_FALSE(decoded);
    // A search backwards from position 0 can match only there, so this tests for a prefix. The
    // error may go on after it.
    EXPECT_EQ(decoded.Error().rfind(Text::GifImageTooLargeError, 0), 0u);
}

// Inputs the fuzzer found undefined behaviour in, each composed the way the frame routine does.
TEST(GifDecoderFuzzFindings, ComposeCleanly)
{
    struct Case {
        const char* why;
        Bytes bytes;
        std::size_t frames;
    };
    // Both files pass the header check and then describe images that do not fit the screen: one
    // screen has no width, and in the other file an image starts at column 2 of a screen two
    // columns wide. Clipping leaves empty rectangles there, and the disposal step has to cope with
    // them.
    const Case cases[] = {
        { "a zero-width screen's empty frame was copied by disposal 1",
            {
                'G', 'I', 'F', '8', '9', 'a',                   // signature, version
                0x00, 0x00, 0x04, 0x00,                         // logical screen 0 x 4
                0x65, 0x64, 0x00,                               // no global table, background 100, aspect
                0x21, 0xF9, 0x04, 0x04, 0x05, 0x00, 0x00, 0x00, // control: disposal 1, delay 5
                0x2C, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, // image 4 x 4 at (0, 0)
                0x02, 0x00,                                     // code size 2, no data
                0x2C, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x08, 0x00, 0x34, // image 3 x 8 at (0, 1)
                0x05, 0x00,                                     // code size 5, no data
                0x3B,                                           // trailer
            },
            2 },
        { "a disposal-3 frame wholly right of a 2 x 3 screen restored its empty saved rectangle",
            {
                0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x03, 0x00, 0xF1, 0x00, 0x00, // header, 2 x 3, 4 colours
                0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,       // global table
                0x21, 0xF9, 0x04, 0x04, 0x07, 0x00, 0x00, 0x00,                               // control: disposal 1
                0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x39, 0x00, 0x02,             // image 2 x 14594, code size 2
                0x06, 0x44, 0x34, 0x37, 0x80, 0xB6, 0x57, 0x00,                               // data
                0x21, 0xF9, 0x04, 0x0D, 0x01, 0x00, 0x00, 0x02,                               // control: disposal 3, transparent
                0x2C, 0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x02, 0x00, 0x81,                   // image 3 x 2 at (2, 1), local table
                0x09, 0x09, 0x09, 0x08, 0x08, 0x08, 0x07, 0x07, 0x07, 0x06, 0x06, 0x06,       // local table of 4
                0x02, 0x04, 0x5C, 0x06, 0x23, 0x05, 0x00,                                     // code size 2, data
                0x21, 0xF9, 0x04, 0x08, 0x03, 0x00, 0x00, 0x00,                               // control: disposal 2
                0x2C, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00,                   // image 2 x 2 at (1, 1)
                0x02, 0x03, 0x4C, 0x24, 0x05, 0x00,                                           // code size 2, data
                0x2C, 0x00, 0x00, 0x00, 0x3B,                                                 // an image cut in its descriptor
            },
            3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        const GifData gif = Parsed(c.bytes);
        auto animation = giftest::ComposeFrames(gif);
        ASSERT_TRUE(animation) << animation.Error();
        // One frame is expected for each image the parser kept. The second file holds three whole
        // images and a fourth that breaks off in its descriptor, hence 3.
        EXPECT_EQ(animation->frames.size(), c.frames);
    }
}

} // namespace
