#pragma once

#include "net/ServerMessage.h"

#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class TextSubstitutionTable;
}

namespace net {

// The display texts of a server message. Every function takes a message that may be null and
// then yields empty texts; the substitution table (the "fetcher") may be null too. Lengths are in
// characters (code points) and cuts never split one. Texts compare by character ignoring letter
// case (foundation::Utf8Text::EqualsIgnoreCase), except where noted.
class MessageText {
public:
    MessageText() = delete;

    static constexpr std::size_t TitleLength = 90;
    static constexpr std::size_t BodyLength = 140;

    struct TitleBody {
        std::string Title;
        std::string Body;
    };

    // True when the code, the text or any line holds a character that is not white space.
    static bool HasText(const ServerMessage* message);
    // Lines, text and (unless generic or already there) the shown code in front, joined for error
    // notices.
    static std::string Text(const ServerMessage* message, const foundation::TextSubstitutionTable* fetcher);
    // The title (the first cleaned line, at most TitleLength characters) and the body (the other
    // lines and the heading, at most BodyLength characters) of a dialog.
    static TitleBody TitleAndBody(const ServerMessage* message, const foundation::TextSubstitutionTable* fetcher);
    // Title and body in one text.
    static std::string Summary(const ServerMessage* message, const foundation::TextSubstitutionTable* fetcher);
    // A multi-line description for the log.
    static std::string Describe(const ServerMessage* message, std::string_view extra,
        const foundation::TextSubstitutionTable* fetcher);

    // Markup removed, trimmed, line breaks turned into list separators, repeats collapsed.
    static std::string Clean(std::string_view text);
    // At most max characters: cut to max - 1 (less trailing white space) plus the suffix.
    static std::string Truncate(std::string_view text, std::size_t max);
    // A code that is never shown as a title.
    static bool IsGenericCode(std::string_view code);

    static bool ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text);
    static void AddTrimmed(std::vector<std::string>& list, std::string_view text);
    static void AddTrimmedLines(std::vector<std::string>& list, const std::vector<std::string>& lines);
    static void AddClean(std::vector<std::string>& list, std::string_view text);
    static void AddCleanLines(std::vector<std::string>& list, const std::vector<std::string>& lines);
};

} // namespace net
