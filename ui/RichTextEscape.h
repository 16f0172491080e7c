#pragma once

#include <string>
#include <string_view>

namespace ui {

// Makes text that someone else typed safe to put into rich text: every '<' is shown as itself
// and opens no tag, so a typed "<color=red>" or "</noparse>" stays literal while the tags the
// client puts around it keep working. The visible characters do not change.
class RichTextEscape {
public:
    RichTextEscape() = delete;

    static std::string Escape(std::string_view text);
    // The same, except that a sprite tag exactly as the chat's sprite buttons write it
    // (TextConstants::SpriteTagFormat with a number of up to four digits) stays a tag.
    static std::string EscapeKeepingSprites(std::string_view text);
};

} // namespace ui
