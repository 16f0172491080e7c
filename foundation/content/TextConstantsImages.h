/*
 * Holds the messages that the GIF decoder and the image loader write to the log or return as a
 * parse error. Many are fragments joined around numbers by the decoder's Concat or by LogLine in
 * GifData.cpp, neither of which adds spaces, so the blanks at their ends matter. Three lower-case
 * fragments say why a file is damaged; they go into GifData::damage and are logged after
 * GifDamagedWarning.
 */
#pragma once

#include <string_view>

// Texts of the GIF decoder, its playback routines and the remote image loader.
namespace TextConstants {

// Parsing a file.
inline constexpr std::string_view GifParseStartLog = "GIF: parsing started";
inline constexpr std::string_view GifParseEndLog = "GIF: parsing finished";
inline constexpr std::string_view GifEmptyDataError = "GIF: no bytes to decode";
// Logged in addition to the specific header error, which ParseGifHeader has already reported.
inline constexpr std::string_view GifHeaderFailedError = "GIF: the header could not be read";
inline constexpr std::string_view GifSignatureError = "GIF: the file does not start with the GIF signature";
inline constexpr std::string_view GifVersionError = "GIF: the version is neither 87a nor 89a";
// Three bytes of signature, three of version, two each for width and height, and three single
// bytes make the 13.
inline constexpr std::string_view GifHeaderTooShortError = "GIF: the file is shorter than its 13-byte header";
// Fails the whole parse, while data cut short after this table is kept as damage.
inline constexpr std::string_view GifColorTableCutError = "GIF: the global colour table is cut short";
inline constexpr std::string_view GifDamagedWarning = "GIF: the file is damaged, what was read before it is kept: ";
inline constexpr std::string_view GifUnknownBlockError = "unknown block type at byte ";
inline constexpr std::string_view GifNoTrailerError = "the data ends without a trailer at byte ";
// Followed by the end position the read wanted and the file size: four bytes from position 98 of a
// 100-byte file give "a read needed byte 102 of 100".
inline constexpr std::string_view GifDataEndsEarlyError = "the data ends early; a read needed byte ";
inline constexpr std::string_view GifDataEndsAtLabel = " of ";

// Decoding the LZW data of an image.
inline constexpr std::string_view GifLzwEarlyEndWarning = "GIF LZW: end code before the image was complete, at bit ";
// Logged once for each image's decoder, however many bad codes follow; the bit given is where the
// code starts.
inline constexpr std::string_view GifLzwBadCodeWarning = "GIF LZW: code not in the table and no previous entry, at bit ";
inline constexpr std::string_view GifLzwCodeSizeLabel = ", code size ";
inline constexpr std::string_view GifLzwCodeLabel = ", code ";
inline constexpr std::string_view GifLzwTableCountLabel = ", table entries ";
inline constexpr std::string_view GifLzwMinimumCodeSizeError = "GIF LZW: unusable minimum code size ";
inline constexpr std::string_view GifImageTooLargeError = "GIF: an image is too large to decode: ";
inline constexpr std::string_view GifScreenTooLargeError = "GIF: the logical screen is beyond the decoder's pixel limit: ";
// The number that follows is the zero-based index of the first frame left out.
inline constexpr std::string_view GifFramesTooLargeError = "GIF: frames from this one on would pass the memory budget and are left out: frame ";
inline constexpr std::string_view GifSizeSeparator = " x ";

// Composing frames.
inline constexpr std::string_view GifDataIndexError = "GIF: the image data ran out at index ";
inline constexpr std::string_view GifDataLengthLabel = ", image size ";
inline constexpr std::string_view GifNoColorTableError = "GIF: no colour table for colour index ";
// A table of 16 colours holds indices 0 to 15, so an image whose largest index is 20 reports table
// size 16, colour index 20.
inline constexpr std::string_view GifColorTableCountError = "GIF: colour index beyond the table; table size ";
inline constexpr std::string_view GifColorIndexLabel = ", colour index ";
inline constexpr std::string_view GifDecodeFailedError = "GIF: decoding failed";
inline constexpr std::string_view GifNoFramesError = "GIF: decoding produced no frames";
inline constexpr std::string_view GifReasonSeparator = ": ";
inline constexpr std::string_view GifRoutineError = "GIF: decoding stopped by an error: ";

// The debug dump of a parsed file.
inline constexpr std::string_view GifDumpSignatureLabel = "GIF signature: ";
inline constexpr std::string_view GifDumpVersionSeparator = " version ";
inline constexpr std::string_view GifDumpSizeLabel = "GIF logical screen: ";
inline constexpr std::string_view GifDumpImageCountLabel = "GIF images: ";
inline constexpr std::string_view GifDumpLoopCountLabel = "GIF loop count: ";
// No closing space, because a separator goes before each delay.
inline constexpr std::string_view GifDumpDelaysLabel = "GIF delays (1/100 s):";
inline constexpr std::string_view GifDumpDelaySeparator = " ";
inline constexpr std::string_view GifDumpAppIdLabel = "GIF application identifier: ";
inline constexpr std::string_view GifDumpAuthCodeLabel = "GIF application authentication code: ";

// Remote images.
inline constexpr std::string_view RemoteImageSchemeError = "Remote image address is neither http nor https: ";
inline constexpr std::string_view RemoteImageHostInactiveError = "Remote image loading needs an active host behaviour";

} // namespace TextConstants
