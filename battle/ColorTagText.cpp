/*
 * Rewrites colour tags that name a colour into their hex form and copies all other text unchanged.
 * Normalize walks from one tag opening to the next, TagName cuts the name out, and the engine's
 * colour parser decides whether that name is known.
 */
#include "battle/ColorTagText.h"

#include "battle/TextConstantsBattle.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"
#include "foundation/text/CompositeFormat.h"

#include <cmath>
#include <cstdio>

namespace battle {

namespace {

std::string HexByte(float channel)
{
    int value = 0;
    // NaN is caught first because converting it to an integer is undefined. The product is cut,
    // not rounded: 0.5 gives 127.5, then 127, written as 7F.
    if (std::isnan(channel) || channel < 0.0f)
        value = 0;
    else if (channel > 1.0f)
        value = 255;
    else
        value = static_cast<int>(channel * 255.0f);
    char digits[3] = {};
    std::snprintf(digits, sizeof digits, "%02X", value);
    return digits;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The colour name of a tag that starts at `open` (at ColorTagOpen) and its end (after the
// closing bracket); an empty name when the tag holds no plain name.
std::string_view TagName(std::string_view text, std::size_t open, std::size_t& end)
{
    std::size_t at = open + TextConstants::ColorTagOpen.size();
    const bool quoted = at < text.size() && text[at] == '"';
    if (quoted)
        ++at;
    const std::size_t start = at;
    // Only letters make up a name, so a tag that already holds a hex value yields an empty name
    // and stays as it is.
    while (at < text.size() && IsLetter(text[at]))
        ++at;
    const std::string_view name = text.substr(start, at - start);
    if (quoted) {
        if (at >= text.size() || text[at] != '"')
            return {};
        ++at;
    }
    if (at >= text.size() || text[at] != TextConstants::ColorTagClose)
        return {};
    end = at + 1;
    return name;
}

} // namespace

std::string ColorTagText::Normalize(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find(TextConstants::ColorTagOpen, position);
        if (open == std::string_view::npos)
            break;
        std::size_t end = 0;
        const std::string_view name = TagName(text, open, end);
        engine::Color colour;
        if (name.empty() || !engine::ColorUtility::TryParseHtmlString(name, colour)) {
            // A rejected tag is copied only up to the end of its opening marker. The search
            // resumes right behind it, so a valid tag further on is still found and the loop
            // always moves forward.
            const std::size_t next = open + TextConstants::ColorTagOpen.size();
            result.append(text.substr(position, next - position));
            position = next;
            continue;
        }
        result.append(text.substr(position, open - position));
        result += foundation::CompositeFormat::Format(
            TextConstants::ColorHexFormat, {HexByte(colour.r), HexByte(colour.g), HexByte(colour.b)});
        position = end;
    }
    result.append(text.substr(position));
    return result;
}

} // namespace battle
