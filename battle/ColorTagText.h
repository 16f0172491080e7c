#pragma once

#include <string>
#include <string_view>

namespace battle {

// The battle log's colour tags: a colour given by name ("<color=red>") becomes the hex form
// ("<color=#FF0000>") that every text renderer reads. Only the tags change; the same word in the
// words of the line stays as it is.
class ColorTagText {
public:
    ColorTagText() = delete;

    static std::string Normalize(std::string_view text);
};

} // namespace battle
