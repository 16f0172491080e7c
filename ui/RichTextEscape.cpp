#include "ui/RichTextEscape.h"

#include "ui/TextConstantsPanels.h"

#include <cstddef>

namespace ui {

namespace {

// A '<' alone inside noparse: the literal '<' ends the tag scan at once, and the closing tag is
// the one right after it, so nothing typed can reach the noparse state.
constexpr std::string_view kEscapedOpen = "<noparse><</noparse>";
constexpr std::size_t kMaxSpriteDigits = 4;

// The length of the sprite tag at the start of the text, or 0 when there is none.
std::size_t SpriteTagLength(std::string_view text)
{
    const std::string_view format = TextConstants::SpriteTagFormat;
    const std::size_t hole = format.find("{0}");
    if (hole == std::string_view::npos)
        return 0;
    const std::string_view prefix = format.substr(0, hole);
    const std::string_view suffix = format.substr(hole + 3);
    if (!text.starts_with(prefix))
        return 0;
    std::size_t digits = 0;
    while (prefix.size() + digits < text.size() && digits <= kMaxSpriteDigits) {
        const char c = text[prefix.size() + digits];
        if (c < '0' || c > '9')
            break;
        ++digits;
    }
    if (digits == 0 || digits > kMaxSpriteDigits)
        return 0;
    const std::string_view rest = text.substr(prefix.size() + digits);
    return rest.starts_with(suffix) ? prefix.size() + digits + suffix.size() : 0;
}

std::string EscapeText(std::string_view text, bool keepSprites)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            out.push_back(text[i]);
            continue;
        }
        if (keepSprites) {
            if (const std::size_t length = SpriteTagLength(text.substr(i)); length > 0) {
                out.append(text.substr(i, length));
                i += length - 1;
                continue;
            }
        }
        out.append(kEscapedOpen);
    }
    return out;
}

} // namespace

std::string RichTextEscape::Escape(std::string_view text) { return EscapeText(text, false); }

std::string RichTextEscape::EscapeKeepingSprites(std::string_view text) { return EscapeText(text, true); }

} // namespace ui
