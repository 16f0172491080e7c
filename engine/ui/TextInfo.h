#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlignmentOptions { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// What happens to lines that do not fit the rectangle's height: Overflow and Masking lay them
// out past the edge (Masking clips when drawn), Truncate hides them, Ellipsis hides them and ends
// the last shown line with "…".
enum class TextOverflowModes { Overflow, Ellipsis, Masking, Truncate };

// One <link="id">...</link> of a text.
struct TextLinkInfo {
    std::string id;
    std::string text;
    // The linked characters, as indexes into TextInfo::characterInfo.
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;

    const std::string& GetLinkID() const { return id; }
    const std::string& GetLinkText() const { return text; }
};

// One character after the tags were taken out. Boxes are in the text rectangle's local space
// (origin at its pivot); characters on hidden lines are not visible and have empty boxes.
struct TextCharacterInfo {
    char32_t character = 0;
    int lineNumber = -1;
    int linkIndex = -1;
    Vector2 bottomLeft;
    Vector2 topRight;
    // False for white space, line breaks and hidden characters.
    bool isVisible = false;
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int characterCount = 0;
    // Without trailing white space.
    float width = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
};

// The laid-out form of a text, as a renderer would draw it.
struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextLineInfo> lineInfo;
    std::vector<TextLinkInfo> linkInfo;
    // Lines that did not fit and were hidden (Truncate, Ellipsis).
    bool overflowing = false;

    int characterCount() const { return static_cast<int>(characterInfo.size()); }
    int lineCount() const { return static_cast<int>(lineInfo.size()); }
    int linkCount() const { return static_cast<int>(linkInfo.size()); }
};

} // namespace engine
