#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ITextMetrics;

// Text with its rich-text tags taken out: the characters to lay out, each with the link it
// belongs to. Tags take no room; <br> is a line break, a <sprite...> tag is one character
// (U+FFFC) and <noparse> keeps what follows literally up to </noparse>. A '<' that opens no
// known tag is an ordinary character.
// How the tags around a character draw it: <color=...> (or <#rrggbb>), <size=N> or <size=N%>,
// <b>, and for a <sprite=N> (or index=N) character the sprite's index.
struct TextCharacterStyle {
    bool hasColor = false;
    Color color = Color::white();
    // A size in points, 0 for the text's own; else the text's own size times sizeScale.
    float size = 0.0f;
    float sizeScale = 1.0f;
    bool bold = false;
    int sprite = -1;

    bool operator==(const TextCharacterStyle&) const = default;
};

struct ParsedText {
    std::u32string characters;
    std::vector<int> links;
    std::vector<std::string> linkIds;
    // One per character.
    std::vector<TextCharacterStyle> styles;
};

struct TextLayoutSettings {
    float fontSize = 36.0f;
    bool wordWrapping = true;
    TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
    TextOverflowModes overflow = TextOverflowModes::Overflow;
    // The rectangle in local space; wrapping follows its width when that is above 0.
    Rect rect;
};

// Lays text out in lines: greedy word wrap at spaces, a word wider than a line broken between
// characters, trailing spaces taking no width.
class TextLayout {
public:
    static ParsedText Parse(std::string_view text, bool richText);
    static TextInfo Layout(const ParsedText& text, const TextLayoutSettings& settings, const ITextMetrics& metrics);
    // The widest line and the height of all lines, wrapped at `wrapWidth` (0 or less: only at
    // line breaks).
    static Vector2 Measure(const ParsedText& text, float fontSize, float wrapWidth, const ITextMetrics& metrics);
};

} // namespace engine
