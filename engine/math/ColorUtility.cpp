/*
 * Translates between colour text and Color, going through Color32 in both directions. Parsing
 * takes one of two paths by the first character, '#' for hex digits and otherwise a table of
 * names. The parsing helpers report failure as an empty optional, which the public method turns
 * into false. Formatting shares one helper that varies only in how many channels it writes.
 */
#include "engine/math/ColorUtility.h"

#include "engine/core/AsciiText.h"
#include "engine/math/Color32.h"

#include <array>
#include <optional>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// These values are separate from Color's constants: "green" here is 0x008000, while Color::green()
// is full green, which this table calls "lime".
constexpr std::array kNamedColors {
    NamedColor { "red", 0xFF0000 },
    NamedColor { "cyan", 0x00FFFF },
    NamedColor { "blue", 0x0000FF },
    NamedColor { "darkblue", 0x0000A0 },
    NamedColor { "lightblue", 0xADD8E6 },
    NamedColor { "purple", 0x800080 },
    NamedColor { "yellow", 0xFFFF00 },
    NamedColor { "lime", 0x00FF00 },
    NamedColor { "fuchsia", 0xFF00FF },
    NamedColor { "white", 0xFFFFFF },
    NamedColor { "silver", 0xC0C0C0 },
    NamedColor { "grey", 0x808080 },
    NamedColor { "gray", 0x808080 },
    NamedColor { "black", 0x000000 },
    NamedColor { "orange", 0xFFA500 },
    NamedColor { "brown", 0xA52A2A },
    NamedColor { "maroon", 0x800000 },
    NamedColor { "green", 0x008000 },
    NamedColor { "olive", 0x808000 },
    NamedColor { "navy", 0x000080 },
    NamedColor { "teal", 0x008080 },
    NamedColor { "aqua", 0x00FFFF },
    NamedColor { "magenta", 0xFF00FF },
};

std::optional<std::uint8_t> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

// Digits after '#': one per channel (each doubled, "F" is 0xFF) or two per channel.
std::optional<Color32> ParseHex(std::string_view digits)
{
    const size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    // Three or four digits mean one per channel, six or eight mean two, so size / perChannel is 3
    // or 4.
    const size_t perChannel = size <= 4 ? 1 : 2;
    // Alpha starts opaque and is overwritten only when a fourth channel is present.
    std::array<std::uint8_t, 4> channels { 0, 0, 0, 255 };
    for (size_t channel = 0; channel < size / perChannel; ++channel) {
        unsigned value = 0;
        for (size_t i = 0; i < perChannel; ++i) {
            const std::optional<std::uint8_t> digit = HexDigit(digits[channel * perChannel + i]);
            if (!digit)
                return std::nullopt;
            value = value * 16 + *digit;
        }
        // Times 17 repeats a digit: 0xA gives 170, which is 0xAA.
        channels[channel] = static_cast<std::uint8_t>(perChannel == 1 ? value * 17 : value);
    }
    return Color32 { channels[0], channels[1], channels[2], channels[3] };
}

std::optional<Color32> ParseName(std::string_view name)
{
    for (const NamedColor& named : kNamedColors) {
        if (AsciiEqualsIgnoringCase(name, named.name)) {
            // The casts keep the low byte of each shift: 0xFFA500 gives 255, 165, 0.
            return Color32 { static_cast<std::uint8_t>(named.rgb >> 16),
                static_cast<std::uint8_t>(named.rgb >> 8), static_cast<std::uint8_t>(named.rgb), 255 };
        }
    }
    return std::nullopt;
}

// The first channelCount channels (3 for RGB, 4 for RGBA) as upper case hex pairs.
std::string ToHex(Color color, int channelCount)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c { color };
    const std::uint8_t channels[4] = { c.r, c.g, c.b, c.a };
    std::string text;
    for (int i = 0; i < channelCount; ++i) {
        // A channel of 0.5 arrives as 128, whose high nibble 8 and low nibble 0 give "80".
        text += kDigits[channels[i] >> 4];
        text += kDigits[channels[i] & 0x0F];
    }
    return text;
}

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color)
{
    // The empty check must come first because front() needs at least one character. Text starting
    // with '#' is never tried as a name.
    const std::optional<Color32> parsed
        = !text.empty() && text.front() == '#' ? ParseHex(text.substr(1)) : ParseName(text);
    if (!parsed)
        return false;
    color = static_cast<Color>(*parsed);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color)
{
    return ToHex(color, 3);
}

std::string ColorUtility::ToHtmlStringRGBA(Color color)
{
    return ToHex(color, 4);
}

} // namespace engine
