/*
 * Turns rich text into plain characters with a style and a link index each, breaks them into
 * lines, and places each character in a rectangle. Parse runs first, and its result serves both
 * Measure, which needs only the line sizes, and Layout, which also handles overflow, alignment and
 * links. Both use the same LineBreaker, so a measured size agrees with the laid-out lines at the
 * same width. Character indexes stay the same from Parse to the final TextInfo, which is what ties
 * styles, links, lines and boxes together.
 */
#include "engine/ui/TextLayout.h"

#include "engine/math/ColorUtility.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ITextMetrics.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr char32_t kEllipsis = 0x2026;
// A tag longer than this is not a tag; the bound keeps a text full of '<' linear.
constexpr size_t kMaxTagLength = 128;
// Widths are sums of floats; a line that fits exactly must not wrap on rounding.
constexpr float kFitTolerance = 1e-3f;

// Tags in this list are taken out of the text even when they have no effect here; a name outside
// it stays visible as typed. The size in the type must follow the list, since a larger one would
// add empty names.
constexpr std::array<std::string_view, 34> kKnownTags = {
    "b", "i", "u", "s", "color", "size", "link", "font", "mark", "sup", "sub", "align", "alpha", "cspace",
    "indent", "line-height", "line-indent", "lowercase", "uppercase", "allcaps", "smallcaps", "margin",
    "nobr", "noparse", "pos", "space", "sprite", "style", "voffset", "width", "br", "mspace", "rotate",
    "gradient",
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

std::string AsciiLower(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
        // Anything beyond ASCII becomes '?', which occurs in no known tag name, so such a tag is
        // left as text.
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

std::string Unquote(std::u32string_view value)
{
    // Quotes are removed only as a matching pair; a lone quote stays part of the value.
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return Utf8::Encode(value);
}

// The index of <sprite=N> or <sprite index=N>; -1 for a sprite named otherwise.
int SpriteIndex(std::u32string_view value)
{
    std::string text = Unquote(value);
    // The 6 skips "index=" itself, so "index=3" leaves "3". Other attributes in front of it are
    // skipped too.
    if (const size_t at = text.find("index="); at != std::string::npos)
        text = text.substr(at + 6);
    // For index="3" the leading quote is dropped here, and the number parser stops by itself at
    // the closing one.
    if (!text.empty() && (text.front() == '"' || text.front() == '\''))
        text = text.substr(1);
    int index = -1;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), index);
    return status == std::errc() && end != text.data() && index >= 0 ? index : -1;
}

// A number at the start of a tag value; nullopt when it does not start with one.
std::optional<float> LeadingNumber(std::string_view text)
{
    float value = 0.0f;
    // Parsing stops at the first character that cannot belong to the number, so "150%" gives 150.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// Collects the output while the tags are read. The characters, links and styles of the output grow
// together in Push and must keep equal lengths, since later steps use one index for all three.
struct Parser {
    ParsedText out;
    int link = -1;
    bool noparse = false;
    // The styles open around the next character, innermost last; the bottom is the default.
    std::vector<TextCharacterStyle> styles {TextCharacterStyle()};
    // The kind of each open style: opened[i] belongs to styles[i + 1], because the default at the
    // bottom has no kind. Open and Close must change both lists together.
    std::vector<char> opened;

    void Push(char32_t c, int sprite = -1)
    {
        out.characters.push_back(c);
        out.links.push_back(link);
        // The sprite is set on a copy, so it marks this one character and does not leak into the
        // open style.
        TextCharacterStyle style = styles.back();
        style.sprite = sprite;
        out.styles.push_back(style);
    }

    // Opens a style of one kind ('c' colour, 's' size, 'b' bold) on top of the current one.
    void Open(char kind, TextCharacterStyle style)
    {
        styles.push_back(style);
        opened.push_back(kind);
    }
    // Closes the innermost style of that kind; a closing tag with none open is ignored.
    void Close(char kind)
    {
        for (size_t i = opened.size(); i-- > 0;) {
            if (opened[i] != kind)
                continue;
            // For a bold tag followed by a colour tag, opened holds 'b', 'c' and styles holds the
            // default, bold, and bold with colour. Closing 'b' removes opened[0] and styles[1];
            // the default at styles[0] is never removed, so styles.back() stays valid.
            opened.erase(opened.begin() + static_cast<std::ptrdiff_t>(i));
            styles.erase(styles.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            // Later styles were opened over this one; they keep their own values of this kind.
            return;
        }
    }

    void Style(const std::string& name, std::u32string_view value, bool closing)
    {
        if (name.front() == '#' || name == "color") {
            if (closing)
                return Close('c');
            TextCharacterStyle style = styles.back();
            const std::string html = name.front() == '#' ? name : Unquote(value);
            // A colour that cannot be read keeps the surrounding style. It is still opened, so
            // that its closing tag ends this entry and not an outer colour.
            style.hasColor = ColorUtility::TryParseHtmlString(html, style.color);
            if (!style.hasColor)
                style = styles.back();
            Open('c', style);
        } else if (name == "size") {
            if (closing)
                return Close('s');
            TextCharacterStyle style = styles.back();
            const std::string text = Unquote(value);
            // A size of 0 means that the scale applies: "150%" stores 0 and 1.5, while "24" stores
            // 24 and 1. The percentage is of the text's own font size, not of an enclosing size
            // tag. Without a positive number the surrounding size stays.
            if (const auto number = LeadingNumber(text); number && *number > 0.0f) {
                if (text.ends_with('%'))
                    style.size = 0.0f, style.sizeScale = *number / 100.0f;
                else
                    style.size = *number, style.sizeScale = 1.0f;
            }
            Open('s', style);
        } else if (name == "b") {
            if (closing)
                return Close('b');
            TextCharacterStyle style = styles.back();
            style.bold = true;
            Open('b', style);
        }
    }

    // Applies the tag between '<' and '>'; false when it is not a tag this parser knows.
    bool Tag(std::u32string_view tag)
    {
        const bool closing = !tag.empty() && tag.front() == U'/';
        std::u32string_view body = closing ? tag.substr(1) : tag;
        // A name ends at the first '=' or space. When neither is found both searches return npos,
        // the largest value, and the whole body is the name.
        const size_t nameEnd = std::min(body.find(U'='), body.find(U' '));
        const std::string name = AsciiLower(body.substr(0, nameEnd));
        const std::u32string_view value = nameEnd == std::u32string_view::npos ? std::u32string_view() : body.substr(nameEnd + 1);
        // Inside noparse every tag except its closing one is reported as unknown, which makes
        // Parse keep it as ordinary characters.
        if (noparse) {
            if (!closing || name != "noparse")
                return false;
            noparse = false;
            return true;
        }
        // Keeps "<>" and "</>" as text, and guards the front() calls that follow.
        if (name.empty())
            return false;
        if (name.front() == '#') {
            // Colour shorthand, <#ff0000>.
            if (closing)
                return false;
            Style(name, value, false);
            return true;
        }
        if (std::find(kKnownTags.begin(), kKnownTags.end(), name) == kKnownTags.end())
            return false;
        Style(name, value, closing);
        // These tags stand for a character. A sprite gets a placeholder, so that it has an index,
        // a width and a style like any other character.
        if (name == "br" && !closing)
            Push(U'\n');
        else if (name == "sprite" && !closing)
            Push(kObjectReplacement, SpriteIndex(value));
        else if (name == "noparse" && !closing)
            noparse = true;
        else if (name == "link" && !closing) {
            // Each opening tag gets a new entry even when the id repeats, so the characters of one
            // link form a single unbroken run. Links do not nest: a closing tag ends linking
            // altogether.
            out.linkIds.push_back(Unquote(value));
            link = static_cast<int>(out.linkIds.size()) - 1;
        } else if (name == "link")
            link = -1;
        return true;
    }
};

// The characters from begin up to, but not including, end. The width leaves out trailing spaces,
// although the span may contain them.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

// Each character is measured at its own size (a <size> tag's), a line is as high as its largest
// character's line.
class LineBreaker {
public:
    // The text, its styles and the metrics are kept by reference and must outlive the breaker.
    LineBreaker(const ParsedText& text, float fontSize, float wrapWidth, const ITextMetrics& metrics)
        : m_text(text.characters)
        , m_styles(text.styles)
        , m_fontSize(fontSize)
        , m_wrapWidth(wrapWidth)
        , m_metrics(metrics)
    {
    }

    // Fills each line as far as it goes and wraps after the last run of spaces. With characters 1
    // wide and a wrap width of 5, "ab cd ef" reaches 'e' with lineWidth 6 and breakAt 6; it stores
    // the span 0 to 6 with width 5, and the rest becomes 6 to 8 with width 2.
    std::vector<LineSpan> Run()
    {
        std::vector<LineSpan> lines;
        if (m_text.empty())
            return lines;
        size_t begin = 0;
        float lineWidth = 0.0f;   // everything from `begin`, spaces included
        float trimmedWidth = 0.0f; // without trailing spaces
        size_t breakAt = 0;        // where a wrapped line would start (after a space run), 0: none
        float widthBeforeBreak = 0.0f;
        for (size_t i = 0; i < m_text.size(); ++i) {
            const char32_t c = m_text[i];
            if (c == U'\n') {
                // The break character belongs to neither line. Two breaks in a row therefore give
                // an empty line between them.
                lines.push_back({ begin, i, trimmedWidth });
                begin = i + 1;
                lineWidth = trimmedWidth = 0.0f;
                breakAt = 0;
                continue;
            }
            const float w = Width(i);
            if (IsSpace(c)) {
                if (breakAt != i) // the first space of a run: the line would end here
                    widthBeforeBreak = trimmedWidth;
                lineWidth += w;
                breakAt = i + 1;
                continue;
            }
            // Requiring i > begin gives each line at least one character, even when that character
            // is wider than the line. Spaces never reach this test, so they may hang over the edge
            // without causing a wrap.
            if (m_wrapWidth > 0.0f && i > begin && lineWidth + w > m_wrapWidth + kFitTolerance) {
                if (breakAt > begin) {
                    lines.push_back({ begin, breakAt, widthBeforeBreak });
                    begin = breakAt;
                } else {
                    // A word longer than a whole line has no space to break at and is split before
                    // the current character.
                    lines.push_back({ begin, i, trimmedWidth });
                    begin = i;
                }
                breakAt = 0;
                lineWidth = 0.0f;
                // Characters after the break point were already passed and now start the new line.
                // In "ab cdef" at width 5 the wrap happens at 'e', and "cd" is carried over with
                // width 2. No spaces are among them, as a space would have moved breakAt, so both
                // widths are equal.
                for (size_t k = begin; k < i; ++k)
                    lineWidth += Width(k);
                trimmedWidth = lineWidth;
            }
            lineWidth += w;
            trimmedWidth = lineWidth;
        }
        // The last line has no break after it and is added here; text that ends in a line break
        // gets an empty last line.
        lines.push_back({ begin, m_text.size(), trimmedWidth });
        return lines;
    }

    float SizeAt(size_t index) const
    {
        if (index >= m_styles.size())
            return m_fontSize;
        const TextCharacterStyle& style = m_styles[index];
        return style.size > 0.0f ? style.size : m_fontSize * style.sizeScale;
    }
    float Width(size_t index) const
    {
        const char32_t c = m_text[index];
        return c == U'\n' ? 0.0f : m_metrics.CharacterWidth(c, SizeAt(index));
    }
    // A character at the text's own size.
    float BaseWidth(char32_t c) const { return m_metrics.CharacterWidth(c, m_fontSize); }
    float Height(const LineSpan& line) const
    {
        // An empty line has no characters to take a size from, so it is as high as the text's own
        // font size makes it.
        if (line.begin >= line.end)
            return m_metrics.LineHeight(m_fontSize);
        float largest = 0.0f;
        for (size_t i = line.begin; i < line.end; ++i)
            largest = std::max(largest, SizeAt(i));
        return m_metrics.LineHeight(largest);
    }

private:
    const std::u32string& m_text;
    const std::vector<TextCharacterStyle>& m_styles;
    float m_fontSize;
    float m_wrapWidth;
    const ITextMetrics& m_metrics;
};

bool IsTop(TextAlignmentOptions a)
{
    return a == TextAlignmentOptions::TopLeft || a == TextAlignmentOptions::Top || a == TextAlignmentOptions::TopRight;
}

bool IsBottom(TextAlignmentOptions a)
{
    return a == TextAlignmentOptions::BottomLeft || a == TextAlignmentOptions::Bottom
        || a == TextAlignmentOptions::BottomRight;
}

// 0 left, 0.5 centre, 1 right.
float HorizontalFraction(TextAlignmentOptions a)
{
    switch (a) {
    case TextAlignmentOptions::Top:
    case TextAlignmentOptions::Center:
    case TextAlignmentOptions::Bottom:
        return 0.5f;
    case TextAlignmentOptions::TopRight:
    case TextAlignmentOptions::Right:
    case TextAlignmentOptions::BottomRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

// Drops characters from the end of the last shown line until "…" fits after it; returns the
// end of the kept characters.
size_t FitEllipsis(const std::u32string& text, LineSpan& line, float maxWidth, const LineBreaker& breaker)
{
    const float ellipsis = breaker.BaseWidth(kEllipsis);
    size_t end = line.end;
    float width = line.width;
    // With characters and ellipsis 1 wide and a limit of 5, "abcde" loses 'e', since 5 + 1 is too
    // wide and 4 + 1 fits. The loop also steps back over spaces, so the ellipsis follows a word
    // directly. If nothing fits, it ends at line.begin and keeps no characters.
    while (end > line.begin && (width + ellipsis > maxWidth + kFitTolerance || IsSpace(text[end - 1]))) {
        --end;
        if (!IsSpace(text[end])) {
            width = 0.0f;
            for (size_t k = line.begin; k < end; ++k)
                width += breaker.Width(k);
        }
    }
    while (end > line.begin && IsSpace(text[end - 1]))
        --end;
    // Dropping a space above does not update the width, so it is summed again for the characters
    // kept. The ellipsis is included in the line's width, which makes alignment place both as one.
    width = 0.0f;
    for (size_t k = line.begin; k < end; ++k)
        width += breaker.Width(k);
    line.width = width + ellipsis;
    return end;
}

} // namespace

ParsedText TextLayout::Parse(std::string_view text, bool richText)
{
    const std::u32string decoded = Utf8::Decode(text);
    Parser parser;
    for (size_t i = 0; i < decoded.size(); ++i) {
        const char32_t c = decoded[i];
        if (richText && c == U'<') {
            const size_t limit = std::min(decoded.size(), i + 1 + kMaxTagLength);
            size_t close = i + 1;
            // A second '<' ends the search, so in "a < <b>" the first '<' stays as text and the
            // second can still open a tag.
            while (close < limit && decoded[close] != U'>' && decoded[close] != U'<')
                ++close;
            if (close < limit && decoded[close] == U'>'
                && parser.Tag(std::u32string_view(decoded).substr(i + 1, close - i - 1))) {
                // Moves to the '>', which the loop's own step then passes. When Tag refuses, i is
                // unchanged and only the '<' is added, with the rest read as usual.
                i = close;
                continue;
            }
        }
        // Dropped so that a carriage return and line feed pair makes one line break.
        if (c == U'\r')
            continue;
        parser.Push(c);
    }
    // A member is not moved implicitly on return, so without std::move the lists would be copied.
    return std::move(parser.out);
}

Vector2 TextLayout::Measure(const ParsedText& text, float fontSize, float wrapWidth, const ITextMetrics& metrics)
{
    LineBreaker breaker(text, fontSize, wrapWidth, metrics);
    const auto lines = breaker.Run();
    float width = 0.0f;
    float height = 0.0f;
    for (const auto& line : lines) {
        width = std::max(width, line.width);
        height += breaker.Height(line);
    }
    return { width, height };
}

TextInfo TextLayout::Layout(const ParsedText& text, const TextLayoutSettings& settings, const ITextMetrics& metrics)
{
    TextInfo info;
    const Rect& rect = settings.rect;
    const std::u32string& chars = text.characters;
    LineBreaker breaker(text, settings.fontSize, settings.wordWrapping ? rect.width : 0.0f, metrics);
    auto lines = breaker.Run();
    std::vector<float> heights;
    for (const LineSpan& line : lines)
        heights.push_back(breaker.Height(line));

    size_t shownLines = lines.size();
    const bool hides = settings.overflow == TextOverflowModes::Truncate || settings.overflow == TextOverflowModes::Ellipsis;
    if (hides) {
        size_t fit = 0;
        float used = 0.0f;
        // Lines are shown only if their full height fits. Three lines of 40 in a height of 100
        // give fit = 2, as the third would reach 120.
        while (fit < lines.size() && used + heights[fit] <= rect.height + kFitTolerance)
            used += heights[fit++];
        if (fit < lines.size()) {
            shownLines = fit;
            info.overflowing = true;
        }
    }
    size_t lastShownEnd = shownLines > 0 ? lines[shownLines - 1].end : 0;
    bool ellipsis = false;
    // When not even the first line fits, there is no line to carry an ellipsis and nothing is
    // shown.
    if (info.overflowing && settings.overflow == TextOverflowModes::Ellipsis && shownLines > 0) {
        // This also changes the line's width, so it has to run before the lines are placed below.
        lastShownEnd = FitEllipsis(chars, lines[shownLines - 1], rect.width, breaker);
        ellipsis = true;
    }

    // Entries start with empty boxes and as not visible; characters that are skipped below simply
    // keep that state.
    info.characterInfo.resize(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        info.characterInfo[i].character = chars[i];
        info.characterInfo[i].linkIndex = text.links[i];
    }

    // Only shown lines count, so the visible block is aligned rather than the whole text. Y grows
    // upwards: in a rectangle from -50 to 50, a centred block 80 high starts at 40 and a
    // bottom-aligned one at 30.
    float blockHeight = 0.0f;
    for (size_t k = 0; k < shownLines; ++k)
        blockHeight += heights[k];
    float top = rect.yMax();
    if (IsBottom(settings.alignment))
        top = rect.yMin() + blockHeight;
    else if (!IsTop(settings.alignment))
        top = rect.center().y + blockHeight * 0.5f;
    const float fraction = HorizontalFraction(settings.alignment);

    float lineTop = top;
    for (size_t k = 0; k < lines.size(); ++k) {
        const LineSpan& line = lines[k];
        const bool shown = k < shownLines;
        for (size_t i = line.begin; i < line.end; ++i)
            info.characterInfo[i].lineNumber = static_cast<int>(k);
        // The break lies outside every span, so it is given the number of the line it ends.
        if (line.end < chars.size() && chars[line.end] == U'\n')
            info.characterInfo[line.end].lineNumber = static_cast<int>(k);
        // Characters of hidden lines have their line number by now, but lineInfo gets no entry for
        // them. A lineNumber can therefore be past the end of lineInfo.
        if (!shown)
            continue;
        TextLineInfo lineInfo;
        lineInfo.firstCharacterIndex = static_cast<int>(line.begin);
        lineInfo.characterCount = static_cast<int>(line.end - line.begin);
        lineInfo.width = line.width;
        lineInfo.ascender = lineTop;
        lineInfo.descender = lineTop - heights[k];
        lineTop = lineInfo.descender;
        float x = rect.xMin() + (rect.width - line.width) * fraction;
        const size_t keptEnd = (k + 1 == shownLines && ellipsis) ? lastShownEnd : line.end;
        for (size_t i = line.begin; i < line.end; ++i) {
            TextCharacterInfo& character = info.characterInfo[i];
            if (i >= keptEnd)
                continue;
            const float w = breaker.Width(i);
            character.bottomLeft = { x, lineInfo.descender };
            character.topRight = { x + w, lineInfo.ascender };
            // Spaces keep a box with their width, so a link can be hit between its words, but they
            // do not count as visible.
            character.isVisible = !IsSpace(chars[i]);
            x += w;
        }
        info.lineInfo.push_back(lineInfo);
    }

    for (size_t link = 0; link < text.linkIds.size(); ++link) {
        TextLinkInfo linkInfo;
        linkInfo.id = text.linkIds[link];
        // -1 marks that no character was found yet. A link without characters ends with index 0
        // and length 0, so readers must check the length first.
        linkInfo.linkTextfirstCharacterIndex = -1;
        std::u32string linked;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (text.links[i] != static_cast<int>(link))
                continue;
            if (linkInfo.linkTextfirstCharacterIndex < 0)
                linkInfo.linkTextfirstCharacterIndex = static_cast<int>(i);
            linked.push_back(chars[i]);
        }
        linkInfo.linkTextfirstCharacterIndex = std::max(linkInfo.linkTextfirstCharacterIndex, 0);
        linkInfo.linkTextLength = static_cast<int>(linked.size());
        linkInfo.text = Utf8::Encode(linked);
        info.linkInfo.push_back(std::move(linkInfo));
    }
    return info;
}

} // namespace engine
