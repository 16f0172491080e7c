/*
 * Turns the raw fields of a parsed GIF into readable values and log lines. The decoder fills a
 * GifData first; DumpToLog then reads it, partly through the accessors, and changes nothing. It
 * also works on a damaged file, showing what was read.
 */
#include "foundation/gif/GifData.h"

#include "engine/core/Log.h"
#include "foundation/content/TextConstantsImages.h"

#include <span>

namespace foundation {

namespace {

// Takes the length from the span, so a zero byte does not end the text; an identifier never filled
// gives eight zero characters.
std::string BytesAsText(std::span<const std::uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The parts must be text already, so callers pass numbers through std::to_string.
template<typename... Parts>
void LogLine(const Parts&... parts)
{
    std::string line;
    (line.append(parts), ...);
    engine::Debug::Log(line);
}

} // namespace

std::string GifApplicationExtension::Identifier() const { return BytesAsText(applicationIdentifier); }

std::string GifApplicationExtension::AuthenticationCode() const { return BytesAsText(authenticationCode); }

// The 16-bit count widens to 0 to 65535, so it cannot collide with the -1 of kPlayOnce.
int GifApplicationExtension::LoopCount() const { return loopBlockCount ? int { *loopBlockCount } : kPlayOnce; }

std::string GifData::Signature() const { return BytesAsText(signature); }

std::string GifData::Version() const { return BytesAsText(version); }

void GifData::DumpToLog() const
{
    namespace Text = TextConstants;
    LogLine(Text::GifDumpSignatureLabel, Signature(), Text::GifDumpVersionSeparator, Version());
    LogLine(Text::GifDumpSizeLabel, std::to_string(logicalScreenWidth), Text::GifSizeSeparator,
        std::to_string(logicalScreenHeight));
    LogLine(Text::GifDumpImageCountLabel, std::to_string(imageBlocks.size()));
    LogLine(Text::GifDumpLoopCountLabel, std::to_string(applicationExtension.LoopCount()));
    if (!graphicControls.empty()) {
        std::string delays(Text::GifDumpDelaysLabel);
        for (const auto& control : graphicControls) {
            delays.append(Text::GifDumpDelaySeparator);
            delays.append(std::to_string(control.delayTime));
        }
        engine::Debug::Log(delays);
    }
    LogLine(Text::GifDumpAppIdLabel, applicationExtension.Identifier());
    LogLine(Text::GifDumpAuthCodeLabel, applicationExtension.AuthenticationCode());
}

} // namespace foundation
